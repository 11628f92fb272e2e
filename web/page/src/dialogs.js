// Help, about, the error report and the kit open as modal dialogs over the
// calculator.
import { barItemOf, closeMenus, focusBarItem } from "./menu_bar.js";
import { byId, byIdAs } from "./page_elements.js";

// On a touch screen a window takes the focus on its close button, not in its
// text, which would raise the on-screen keyboard over the text.
export const touchScreen = matchMedia("(pointer: coarse)");

/**
 * A dialog gives the focus back to what opened it when it closes: the command,
 * or the bar item of the submenu it lay in, which has closed.
 * @param {HTMLDialogElement} dialog
 * @param {HTMLElement} focus
 */
export function showModal(dialog, focus) {
  const opener = document.activeElement;
  closeMenus();
  dialog.showModal();
  const close = /** @type {HTMLElement | null} */ (dialog.querySelector(".close"));
  (touchScreen.matches ? close || focus : focus).focus();
  dialog.addEventListener("close", () => {
    if (!(opener instanceof HTMLElement) || opener === document.body)
      return;
    if (opener.closest("[role=menu]"))
      focusBarItem(barItemOf(opener), false);
    else
      opener.focus();
  }, { once: true });
}

export function setUpDialogs() {
  for (const close of document.querySelectorAll("dialog .close"))
    close.addEventListener("click", () => close.closest("dialog")?.close());
  byId("ErrorReportOk").addEventListener("click", () => byIdAs("ErrorReport", HTMLDialogElement).close());
}

/** @param {string} message */
export function reportError(message) {
  byId("ErrorReportMessage").textContent = message;
  showModal(byIdAs("ErrorReport", HTMLDialogElement), byId("ErrorReportOk"));
}
