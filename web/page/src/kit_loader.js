// The kit's command in the page's menu, and the kit's code: a script of its
// own, since a page opened from a local folder may not import modules, fetched
// and compiled once the page is ready and idle, so that opening the kit only
// reads and draws. The kit itself is made when first opened.
import { kitCommand, kitLoadFailed } from "../../../lang/kit_texts.json";
import { reportError, showModal } from "./dialogs.js";
import { afterCommand } from "./menu_bar.js";
import { announce, element } from "./page_elements.js";
import { calculatorFields } from "./calculator.js";
import { currentNumberFormat } from "./number_formatting.js";
import { storedLanguage } from "./language_choice.js";
import { reelChosenBefore } from "./kit/kit_settings.js";
import { offerUpdateIfOutdated } from "./update_offer.js";

/** @typedef {Awaited<ReturnType<typeof import("./kit/kit_view.js").createKit>>} Kit */

let language = storedLanguage() ?? 0;
/** @type {Promise<Kit> | null} */
let kit = null;
// A press before the module has started opens the kit once it has; a module
// that never starts is reported on every press.
/** @type {(started: BrixoModule) => void} */
let moduleStarted = () => {};
/** @type {() => void} */
let moduleFailed = () => {};
/** @type {Promise<BrixoModule>} */
const brixo = new Promise((started, failed) => {
  moduleStarted = started;
  moduleFailed = () => failed(new Error(loadFailedTexts[language]));
});
brixo.catch(() => {});

const kitCommandButton = () => document.getElementById("KitCommand");

/** The kit's command, last on the menu bar. */
export function addKitCommand() {
  const command = document.createElement("button");
  Object.assign(command, { type: "button", id: "KitCommand", className: "menuitem kit-command" });
  command.setAttribute("role", "menuitem");
  command.textContent = kitCommand[language];
  element("menuBar").append(command);
  command.addEventListener("click", () => {
    openKit(command).catch((error) => {
      console.warn("Brixo's kit did not start:", error);
      reportError(String(error instanceof Error ? error.message : error));
    });
  });
}

// The kit's code of this page's build, asked for by its hash and refused with
// other bytes; a page opened from a local folder cannot check them. Loaded
// once: a press while it loads waits for the same script, and one that failed
// is asked for again by the next press, which reports its failure.
/** @type {Promise<typeof import("./kit.js")> | null} */
let kitCode = null;
/** @returns {Promise<typeof import("./kit.js")>} */
function loadKitCode() {
  kitCode ??= new Promise((loaded, failed) => {
    const script = document.createElement("script");
    script.src = kitScript.src;
    if (location.protocol !== "file:")
      script.integrity = kitScript.integrity;
    script.addEventListener("load", () => loaded(
      /** @type {{ brixoKit: typeof import("./kit.js") }} */ (/** @type {unknown} */ (window)).brixoKit));
    script.addEventListener("error", () => {
      script.remove();
      failed(new Error(kitLoadFailed[language]));
    });
    document.head.append(script);
  });
  kitCode.catch(() => { kitCode = null; });
  return kitCode;
}

/**
 * The kit's code, fetched and compiled once the page has been idle after it
 * is ready, off the first paint's path and the calculator's start; a failure
 * here is told only when the kit is pressed. On a first visit it waits for the
 * service worker to take the page, which stores the kit's code as it stores
 * every file: asked for by the page before, it would come from the host twice.
 */
export function loadKitWhenIdle() {
  const worker = location.protocol === "file:" ? undefined : navigator.serviceWorker;
  if (worker && !worker.controller) {
    worker.addEventListener("controllerchange", loadKitWhenIdle, { once: true });
    return;
  }
  const load = () => {
    loadKitCode().catch((error) => console.warn("Brixo's kit did not load:", error));
  };
  if (typeof requestIdleCallback === "function")
    requestIdleCallback(load);
  else
    setTimeout(load);
}

/** @param {BrixoModule} started */
function startKit(started) {
  kit ??= loadKitCode().then((code) => code.createKit({
    brixo: started, language: () => language, numberFormat: currentNumberFormat, showModal, reportError, announce,
    fields: calculatorFields(),
  }));
  kit.catch(() => { kit = null; });
  return kit;
}

let updateAsked = false;
/** @param {HTMLElement} command */
async function openKit(command) {
  const started = await brixo;
  // The service worker's answer, which may first have to start, is awaited
  // while the kit is made, and before it is shown.
  const asked = updateAsked ? null : offerUpdateIfOutdated();
  updateAsked = true;
  const opening = startKit(started);
  afterCommand(command);
  const [opened] = await Promise.all([opening, asked]);
  opened.open();
}

/**
 * The next visit: a reel chosen before fills the calculator's ratio and
 * diameter, and its estimate follows each Result, without the kit being
 * opened. Its code loads once the page is ready, never before the first paint.
 */
export function startKitIfReelChosen() {
  if (!reelChosenBefore())
    return;
  brixo.then(startKit).then((started) => started.fillCalculator(), (error) => {
    console.warn("Brixo's kit did not start:", error);
  });
}

/** @param {BrixoModule} started */
export function kitStarted(started) {
  moduleStarted(started);
}

/** The module did not load: the kit cannot open. */
export function kitUnavailable() {
  moduleFailed();
}

/** The design's result changed: the estimate under it follows. */
export function kitResult() {
  kit?.then((opened) => opened.showEstimate(), () => {});
}

/** @param {number} chosen */
export function kitLanguage(chosen) {
  language = chosen;
  const command = kitCommandButton();
  if (command)
    command.textContent = kitCommand[language];
  kit?.then((opened) => opened.showTexts(), () => {});
}
