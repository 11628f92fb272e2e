// The menu bar, as the WAI-ARIA menubar pattern has it: one tab stop, arrow
// keys along the bar and down a submenu, Escape back to the bar.
import { element } from "./page_elements.js";

/** @type {HTMLElement} */
let menuBar;
/** @type {HTMLElement[]} */
let barItems = [];

/** @param {Element} child */
const barItemOfChild = (child) =>
  /** @type {HTMLElement} */ (child.matches(".submenu") ? child.firstElementChild : child);
/** @param {Element} barItem */
const submenuOf = (barItem) => {
  const id = barItem.getAttribute("aria-controls");
  return id ? document.getElementById(id) : null;
};
/** @param {Element} submenu */
const itemsOf = (submenu) => [...submenu.querySelectorAll("[role=menuitem]")].map(
  (item) => /** @type {HTMLElement} */ (item));
/**
 * The bar item an element of the bar lies under, or the element itself.
 * @param {Element} item
 * @returns {HTMLElement}
 */
export const barItemOf = (item) =>
  barItems.find((barItem) => submenuOf(barItem)?.contains(item)) || /** @type {HTMLElement} */ (item);

/** @param {HTMLElement} barItem */
function setBarTabStop(barItem) {
  for (const item of barItems)
    item.tabIndex = item === barItem ? 0 : -1;
}

export function closeMenus() {
  for (const barItem of barItems) {
    const submenu = submenuOf(barItem);
    if (submenu && !submenu.hidden) {
      submenu.hidden = true;
      barItem.setAttribute("aria-expanded", "false");
    }
  }
}

/**
 * Opens the bar item's submenu and focuses its first or last item, or nothing.
 * @param {HTMLElement} barItem
 * @param {"first" | "last" | null} focus
 */
function openMenu(barItem, focus) {
  closeMenus();
  setBarTabStop(barItem);
  const submenu = submenuOf(barItem);
  if (!submenu) {
    barItem.focus();
    return;
  }
  submenu.hidden = false;
  barItem.setAttribute("aria-expanded", "true");
  const items = itemsOf(submenu);
  if (focus === "first")
    items[0].focus();
  else if (focus === "last")
    items[items.length - 1].focus();
}

/**
 * @param {HTMLElement} barItem
 * @param {boolean} keepOpen
 */
export function focusBarItem(barItem, keepOpen) {
  setBarTabStop(barItem);
  if (keepOpen && submenuOf(barItem))
    openMenu(barItem, "first");
  else {
    closeMenus();
    barItem.focus();
  }
}

/** @param {KeyboardEvent} event */
function onBarKey(event) {
  const item = /** @type {HTMLElement} */ (event.target);
  const barItem = barItemOf(item);
  const index = barItems.indexOf(barItem);
  const inSubmenu = item !== barItem;
  const anyOpen = barItems.some((candidate) => candidate.getAttribute("aria-expanded") === "true");
  /** @param {number} delta */
  const step = (delta) => barItems[(index + delta + barItems.length) % barItems.length];
  const handled = () => {
    event.preventDefault();
    event.stopPropagation();
  };
  if (event.key === "Tab") {
    closeMenus();
    if (inSubmenu)
      setBarTabStop(barItem);
    return;
  }
  if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
    focusBarItem(step(event.key === "ArrowRight" ? 1 : -1), inSubmenu || anyOpen);
    return handled();
  }
  if (inSubmenu) {
    const submenu = submenuOf(barItem);
    const items = submenu ? itemsOf(submenu) : [];
    const at = items.indexOf(item);
    /** @type {Record<string, HTMLElement>} */
    const targets = {
      ArrowDown: items[(at + 1) % items.length],
      ArrowUp: items[(at - 1 + items.length) % items.length],
      Home: items[0],
      End: items[items.length - 1],
    };
    const target = targets[event.key];
    if (target) {
      target.focus();
      return handled();
    }
    if (event.key === "Escape") {
      focusBarItem(barItem, false);
      return handled();
    }
    return;
  }
  if (event.key === "Home" || event.key === "End") {
    focusBarItem(barItems[event.key === "Home" ? 0 : barItems.length - 1], false);
    return handled();
  }
  if (submenuOf(barItem) && ["ArrowDown", "ArrowUp", "Enter", " "].includes(event.key)) {
    openMenu(barItem, event.key === "ArrowUp" ? "last" : "first");
    return handled();
  }
  if (event.key === "Escape") {
    closeMenus();
    return handled();
  }
}

export function setUpMenuBar() {
  menuBar = element("menuBar");
  barItems = [...menuBar.children].map(barItemOfChild);
  menuBar.addEventListener("keydown", onBarKey);
  menuBar.addEventListener("click", (event) => {
    const barItem = /** @type {Element} */ (event.target).closest("[aria-haspopup]");
    if (!(barItem instanceof HTMLElement))
      return;
    if (barItem.getAttribute("aria-expanded") === "true")
      closeMenus();
    else
      openMenu(barItem, event.detail === 0 ? "first" : null);
  });
  menuBar.addEventListener("focusin", (event) => setBarTabStop(barItemOf(/** @type {Element} */ (event.target))));
  menuBar.addEventListener("focusout", (event) => {
    if (!menuBar.contains(/** @type {Node | null} */ (event.relatedTarget)))
      closeMenus();
  });
  document.addEventListener("click", (event) => {
    if (!menuBar.contains(/** @type {Node | null} */ (event.target)))
      closeMenus();
  });
  setBarTabStop(barItems[0]);
}

/**
 * After a submenu's command the focus goes back to the submenu's bar item.
 * @param {HTMLElement} command
 */
export function afterCommand(command) {
  const barItem = barItemOf(command);
  closeMenus();
  if (barItem !== command && menuBar.contains(document.activeElement))
    focusBarItem(barItem, false);
}
