"use strict";
// The page's handlers, named as the desktop's. The calculation, the language
// writes, the help text and the credits come from the WebAssembly module built
// from the desktop's code; the page itself is static and shows before it loads.
// Elements are found by their code names through page_names.js, which the
// build generates from the design table.

const byId = (id) => document.getElementById(id);

const element = (codeName) => byId(pageIds[codeName]);

const turnsField = element("turnsField");
const ratioField = element("ratioField");
const diameterField = element("diameterField");
const resultField = element("resultField");
const fields = [turnsField, ratioField, diameterField, resultField];
const resultButton = element("resultButton");
const metresLabel = element("metresLabel");
const menuBar = element("menuBar");
const newCommand = element("newCommand");
const helpCommand = element("helpCommand");
const aboutCommand = element("aboutCommand");
const helpWindow = element("helpWindow");
const aboutWindow = element("aboutWindow");
const helpText = element("helpText");
const creditsText = element("creditsText");
const logo = element("logo");
const errorReport = byId("ErrorReport");
const announcement = byId("Announcement");
const updateOffer = byId("Update");

// A write whose key the page does not know is an error, never a skipped write.
function writeCaption(key, text) {
  if (!(key in captionTargets))
    throw new Error(`the caption write ${key} has no place on the page`);
  if (captionTargets[key] === null)
    return;
  byId(captionTargets[key]).textContent = text;
  if (captionTargets[key] === pageIds.mainWindowTitle)
    document.title = text;
}

// The number format (number_format.js) is worked out in a worker while the
// page starts; a Result pressed before it answers works it out here.
let numberFormat = null;
const currentNumberFormat = () => (numberFormat ??= numberFormatOf(navigator.language));
function startNumberFormat() {
  const inPage = () => (window.requestIdleCallback || setTimeout)(currentNumberFormat);
  try {
    const worker = new Worker("number_format.js");
    worker.addEventListener("message", (event) => {
      numberFormat ??= event.data;
      worker.terminate();
    });
    worker.addEventListener("error", inPage);
    worker.postMessage(navigator.language);
  } catch {
    inPage();
  }
}

// A new result, or a failure, read out without taking the focus.
function announce(text) {
  // The same text again would not count as a change.
  announcement.textContent = announcement.textContent === text ? `${text}\u00a0` : text;
}

// The menu bar, as the WAI-ARIA menubar pattern has it: one tab stop, arrow
// keys along the bar and down a submenu, Escape back to the bar.
const barItems = [...menuBar.children].map((child) => (child.matches(".submenu") ? child.firstElementChild : child));
const submenuOf = (barItem) => byId(barItem.getAttribute("aria-controls") || "") || null;
const itemsOf = (submenu) => [...submenu.querySelectorAll("[role=menuitem]")];
const barItemOf = (item) => barItems.find((barItem) => submenuOf(barItem)?.contains(item)) || item;

function setBarTabStop(barItem) {
  for (const item of barItems)
    item.tabIndex = item === barItem ? 0 : -1;
}

function closeMenus() {
  for (const barItem of barItems) {
    const submenu = submenuOf(barItem);
    if (submenu && !submenu.hidden) {
      submenu.hidden = true;
      barItem.setAttribute("aria-expanded", "false");
    }
  }
}

// Opens the bar item's submenu and focuses its first or last item, or nothing.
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

function focusBarItem(barItem, keepOpen) {
  setBarTabStop(barItem);
  if (keepOpen && submenuOf(barItem))
    openMenu(barItem, "first");
  else {
    closeMenus();
    barItem.focus();
  }
}

function onBarKey(event) {
  const item = event.target;
  const barItem = barItemOf(item);
  const index = barItems.indexOf(barItem);
  const inSubmenu = item !== barItem;
  const anyOpen = barItems.some((candidate) => candidate.getAttribute("aria-expanded") === "true");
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
    const items = itemsOf(submenuOf(barItem));
    const at = items.indexOf(item);
    const target = {
      ArrowDown: items[(at + 1) % items.length],
      ArrowUp: items[(at - 1 + items.length) % items.length],
      Home: items[0],
      End: items[items.length - 1],
    }[event.key];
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

menuBar.addEventListener("keydown", onBarKey);
menuBar.addEventListener("click", (event) => {
  const barItem = event.target.closest("[aria-haspopup]");
  if (!barItem)
    return;
  if (barItem.getAttribute("aria-expanded") === "true")
    closeMenus();
  else
    openMenu(barItem, event.detail === 0 ? "first" : null);
});
menuBar.addEventListener("focusin", (event) => setBarTabStop(barItemOf(event.target)));
menuBar.addEventListener("focusout", (event) => {
  if (!menuBar.contains(event.relatedTarget))
    closeMenus();
});
document.addEventListener("click", (event) => {
  if (!menuBar.contains(event.target))
    closeMenus();
});
setBarTabStop(barItems[0]);

// After a submenu's command the focus goes back to the submenu's bar item.
function afterCommand(command) {
  const barItem = barItemOf(command);
  closeMenus();
  if (barItem !== command && menuBar.contains(document.activeElement))
    focusBarItem(barItem, false);
}

// On a touch screen a window takes the focus on its close button, not in its
// text, which would raise the on-screen keyboard over the text.
const touchScreen = matchMedia("(pointer: coarse)");

// A dialog gives the focus back to what opened it when it closes: the command,
// or the bar item of the submenu it lay in, which has closed.
function showModal(dialog, focus) {
  const opener = document.activeElement;
  closeMenus();
  dialog.showModal();
  (touchScreen.matches ? dialog.querySelector(".close") || focus : focus).focus();
  dialog.addEventListener("close", () => {
    if (!opener || opener === document.body)
      return;
    if (opener.closest("[role=menu]"))
      focusBarItem(barItemOf(opener), false);
    else
      opener.focus();
  }, { once: true });
}

for (const close of document.querySelectorAll("dialog .close"))
  close.addEventListener("click", () => close.closest("dialog").close());
byId("ErrorReportOk").addEventListener("click", () => errorReport.close());

function reportError(message) {
  byId("ErrorReportMessage").textContent = message;
  showModal(errorReport, byId("ErrorReportOk"));
}

// A field holding only "0" is selected when it takes the focus, as the
// desktop's first focus does, so that typing replaces the 0.
let typed = false;
for (const field of fields) {
  const selectZero = () => {
    if (field.value === "0" && field.selectionStart === field.selectionEnd)
      field.select();
  };
  field.addEventListener("focus", selectZero);
  field.addEventListener("pointerup", selectZero);
  field.addEventListener("input", () => { typed = true; });
}

// Offline use and updates. A new version, once its worker has stored every
// file, is taken at once while nothing would be lost (nothing typed, no window
// open: the language is kept on the device); otherwise it is offered, at the
// top of the page and read out. Another tab may let the new version take over
// first: this page then reloads, or keeps its offer, whose Reload still works.
let waitingWorker = null;
let reloadOnNewWorker = false;
const nothingToLose = () => !typed && !document.querySelector("dialog[open]");
let reloading = false;
function reloadOnce() {
  if (!reloading) {
    reloading = true;
    location.reload();
  }
}
function takeUpdate() {
  reloadOnNewWorker = true;
  if (waitingWorker?.state === "installed")
    waitingWorker.postMessage("skipWaiting");
  else
    reloadOnce();
}
function showUpdateOffer() {
  if (!updateOffer.hidden)
    return;
  updateOffer.hidden = false;
  announce(byId("UpdateText").textContent);
}
function offerUpdate(worker) {
  if (!navigator.serviceWorker.controller)
    return;
  waitingWorker = worker;
  if (nothingToLose())
    takeUpdate();
  else
    showUpdateOffer();
}
byId("UpdateReload").addEventListener("click", takeUpdate);

async function watchForUpdates() {
  // The first visit's worker taking control changes nothing on the page.
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!controlled) {
      controlled = true;
      return;
    }
    if (reloadOnNewWorker || nothingToLose())
      reloadOnce();
    else
      showUpdateOffer();
  });
  const registration = await navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
  if (registration.waiting)
    offerUpdate(registration.waiting);
  registration.addEventListener("updatefound", () => {
    const worker = registration.installing;
    worker.addEventListener("statechange", () => {
      if (worker.state === "installed")
        offerUpdate(worker);
    });
  });
}

// The language chosen last on this device, by its index; none before the
// first choice, when the page keeps the design's captions. A browser that
// refuses storage only loses the choice at the next visit.
const languageKey = "brixo.language";
function storedLanguage() {
  try {
    const stored = localStorage.getItem(languageKey);
    const language = Number(stored);
    return stored !== null && Number.isInteger(language) && language >= 0 && language < languageCommandIds.length
      ? language : null;
  } catch {
    return null;
  }
}
function storeLanguage(language) {
  try {
    localStorage.setItem(languageKey, String(language));
  } catch (error) {
    console.warn("Brixo cannot keep the chosen language:", error);
  }
}

function onCreate(brixo) {
  function showResult() {
    const format = currentNumberFormat();
    const outcome = brixo.calculateMeters(turnsField.value, ratioField.value, diameterField.value,
                                          format.decimal, format.group);
    if (outcome.ok) {
      resultField.value = outcome.text;
      announce(`${resultButton.textContent}: ${outcome.text} ${metresLabel.textContent}`);
    } else {
      announce(outcome.text);
      reportError(outcome.text);
    }
  }
  function onNew() {
    for (const field of fields)
      field.value = "0";
    afterCommand(newCommand);
  }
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
  helpCommand.addEventListener("click", showHelp);
  aboutCommand.addEventListener("click", showAbout);

  // A phone keyboard's action key moves on to the next field, and in the last
  // one calculates; a hardware Enter does nothing, as on the desktop.
  const next = new Map([[turnsField, () => ratioField.focus()], [ratioField, () => diameterField.focus()],
                        [diameterField, showResult]]);
  for (const [field, action] of next) {
    field.addEventListener("keydown", (event) => {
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
  document.documentElement.dataset.ready = "true";
}

// The number format's worker and the service worker, which stores the whole
// site, start once the page is ready: on a slow phone their threads would
// otherwise take the cores the page needs to start.
function startBackgroundWork() {
  startNumberFormat();
  // From a local folder a browser refuses service workers. Offline use is a
  // bonus: the page works without it, so a refusal is only logged.
  if (location.protocol !== "file:" && "serviceWorker" in navigator)
    watchForUpdates().catch((error) => console.warn("Brixo works online only:", error));
}

// The module loads after the page has painted; it is one file with the
// WebAssembly inside, which also loads from a local folder. The page is set
// up in a task of its own, not in the one that starts the module.
const module = document.createElement("script");
module.src = "brixo_web.js";
// Without it the page cannot calculate: it says so in the language last chosen.
function reportLoadFailure(error) {
  if (error)
    console.warn("Brixo's calculation did not start:", error);
  reportError(loadFailedTexts[storedLanguage() ?? 0]);
  startBackgroundWork();
}
module.addEventListener("load", () => createBrixo().then(
  (brixo) => setTimeout(() => {
    onCreate(brixo);
    setTimeout(startBackgroundWork);
  }),
  reportLoadFailure));
module.addEventListener("error", () => reportLoadFailure(null));
document.head.append(module);

// From a local folder a browser refuses the manifest.
if (location.protocol !== "file:") {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
}
