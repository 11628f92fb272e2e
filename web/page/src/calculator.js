// The design's calculator: its three fields, Result and New, the language
// commands, help and about, named as the desktop's handlers. The calculation,
// the language writes, the help text and the credits come from the
// WebAssembly module built from the desktop's code.
import { reportError, showModal, touchScreen } from "./dialogs.js";
import { storeLanguage, storedLanguage } from "./language_choice.js";
import { afterCommand } from "./menu_bar.js";
import { announce, byId, element, elementAs, writeCaption } from "./page_elements.js";
import { currentNumberFormat } from "./number_formatting.js";

const field = (/** @type {string} */ codeName) => elementAs(codeName, HTMLInputElement);

export const calculatorFields = () => ({
  turnsField: field("turnsField"),
  ratioField: field("ratioField"),
  diameterField: field("diameterField"),
  resultField: field("resultField"),
});

let typed = false;
/** Whether the angler has typed into the calculator since the page loaded. */
export const anythingTyped = () => typed;

// A field holding only "0" is selected when it takes the focus, as the
// desktop's first focus does, so that typing replaces the 0.
export function setUpFields() {
  for (const input of Object.values(calculatorFields())) {
    const selectZero = () => {
      if (input.value === "0" && input.selectionStart === input.selectionEnd)
        input.select();
    };
    input.addEventListener("focus", selectZero);
    input.addEventListener("pointerup", selectZero);
    input.addEventListener("input", () => { typed = true; });
  }
}

/**
 * What the rest of the page hears from the calculator.
 * @typedef {object} CalculatorEvents
 * @property {(result: string) => void} [onResult]  a new result, in the page's number format
 * @property {(language: number) => void} [onLanguage]  a language applied
 */

/**
 * Wires the calculator to the started module.
 * @param {BrixoModule} brixo
 * @param {CalculatorEvents} events
 */
export function onCreate(brixo, events) {
  const { turnsField, ratioField, diameterField, resultField } = calculatorFields();
  const fields = [turnsField, ratioField, diameterField, resultField];
  const resultButton = elementAs("resultButton", HTMLButtonElement);
  const metresLabel = element("metresLabel");
  const menuBar = element("menuBar");
  const newCommand = element("newCommand");
  const helpWindow = elementAs("helpWindow", HTMLDialogElement);
  const aboutWindow = elementAs("aboutWindow", HTMLDialogElement);
  const helpText = elementAs("helpText", HTMLTextAreaElement);
  const creditsText = elementAs("creditsText", HTMLTextAreaElement);
  const logo = elementAs("logo", HTMLImageElement);

  function showResult() {
    const format = currentNumberFormat();
    const outcome = brixo.calculateMeters(turnsField.value, ratioField.value, diameterField.value,
                                          format.decimal, format.group);
    if (outcome.ok) {
      resultField.value = outcome.text;
      announce(`${resultButton.textContent}: ${outcome.text} ${metresLabel.textContent}`);
      events.onResult?.(outcome.text);
    } else {
      announce(outcome.text);
      reportError(outcome.text);
    }
  }
  function onNew() {
    for (const input of fields)
      input.value = "0";
    afterCommand(newCommand);
  }
  /**
   * @param {number} language
   * @param {HTMLElement | null} command
   */
  function applyLanguage(language, command) {
    storeLanguage(language);
    for (const write of brixo.captionWrites(language))
      writeCaption(write.name, write.text);
    const texts = brixo.pageTexts(language);
    document.documentElement.lang = texts.lang;
    menuBar.setAttribute("aria-label", texts.menuBar);
    for (const close of document.querySelectorAll("dialog .close"))
      close.setAttribute("aria-label", texts.close);
    byId("UpdateText").textContent = texts.updateReady;
    byId("UpdateReload").textContent = texts.reload;
    events.onLanguage?.(language);
    if (command)
      afterCommand(command);
  }
  // The help text and the credits are made when first shown: made at start,
  // they held back a slow phone's first Result.
  function showHelp() {
    if (!helpText.value) {
      helpText.value = brixo.helpText();
      // The first showing starts at the top, the caret before the first heading.
      helpText.setSelectionRange(0, 0);
    }
    showModal(helpWindow, helpText);
  }
  function showAbout() {
    // The logo loads when it is first asked for.
    if (!logo.getAttribute("src"))
      logo.src = "logo.jpg";
    if (!creditsText.value)
      creditsText.value = brixo.creditsText();
    showModal(aboutWindow, creditsText);
    creditsText.setSelectionRange(creditsText.value.length, creditsText.value.length);
  }

  newCommand.addEventListener("click", onNew);
  resultButton.addEventListener("click", showResult);
  for (const command of languageCommandIds.map(byId))
    command.addEventListener("click", () => applyLanguage(Number(command.dataset.language), command));
  element("helpCommand").addEventListener("click", showHelp);
  element("aboutCommand").addEventListener("click", showAbout);

  // A phone keyboard's action key moves on to the next field, and in the last
  // one calculates; a hardware Enter does nothing, as on the desktop.
  const next = new Map([[turnsField, () => ratioField.focus()], [ratioField, () => diameterField.focus()],
                        [diameterField, showResult]]);
  for (const [input, action] of next) {
    input.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && touchScreen.matches) {
        event.preventDefault();
        action();
      }
    });
  }

  const language = storedLanguage();
  if (language !== null)
    applyLanguage(language, null);
  resultButton.disabled = false;
  turnsField.focus();
  turnsField.select();
}
