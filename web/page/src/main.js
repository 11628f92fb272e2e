// The page's start. The page itself is static and shows before the
// WebAssembly module loads; its handlers are wired in the order the page
// needs them.
import { anythingTyped, onCreate, setUpFields } from "./calculator.js";
import { reportError, setUpDialogs } from "./dialogs.js";
import { storedLanguage } from "./language_choice.js";
import { addKitCommand, kitLanguage, kitResult, kitStarted, kitUnavailable, loadKitWhenIdle, startKitIfReelChosen } from "./kit_loader.js";
import { setUpMenuBar } from "./menu_bar.js";
import { startNumberFormat } from "./number_formatting.js";
import { setUpUpdateOffer, watchForUpdates } from "./update_offer.js";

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

// The .wasm is compiled while it arrives, off the page's thread, from this
// script's first task on, while the module's loader (asked for by the page's
// head) arrives and starts. A page opened from a local folder, where a browser
// refuses to fetch the .wasm, gets its bytes from a script. The page is set up
// in a task of its own, not in the one that starts the module.
/**
 * @param {string} src
 * @returns {Promise<void>}
 */
function loadScript(src) {
  return new Promise((loaded, failed) => {
    const script = document.createElement("script");
    script.src = src;
    script.addEventListener("load", () => loaded());
    script.addEventListener("error", () => failed(null));
    document.head.append(script);
  });
}
/** @param {string} url */
async function compileFetched(url) {
  const response = await fetch(url);
  if (!response.ok)
    throw new Error(`${url}: ${response.status}`);
  // A host that serves the .wasm with another type than application/wasm: it
  // is compiled once it has all arrived.
  return WebAssembly.compileStreaming(response.clone())
    .catch(async () => WebAssembly.compile(await response.arrayBuffer()));
}
const compiled = location.protocol === "file:"
  ? loadScript("brixo_web_local.js").then(() => WebAssembly.compile(
    Uint8Array.from(atob(brixoWasmBase64), (character) => character.charCodeAt(0))))
  : compileFetched("brixo_web.wasm");
// A failure is reported once, by the module's start.
compiled.catch(() => {});
/** @type {Promise<BrixoModule>} */
const started = loadScript("brixo_web.js").then(() => new Promise((resolve, reject) => {
  createBrixo({
    instantiateWasm(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports)).then(receive, reject);
      return {};
    },
  }).then(resolve, reject);
}));

addKitCommand();
setUpMenuBar();
setUpDialogs();
setUpFields();
setUpUpdateOffer(() => !anythingTyped() && !document.querySelector("dialog[open]"));

// Without it the page cannot calculate: it says so in the language last chosen.
/** @param {unknown} error */
function reportLoadFailure(error) {
  if (error)
    console.warn("Brixo's calculation did not start:", error);
  reportError(loadFailedTexts[storedLanguage() ?? 0]);
  kitUnavailable();
  startBackgroundWork();
}
started.then((brixo) => setTimeout(() => {
  kitStarted(brixo);
  onCreate(brixo, { onResult: kitResult, onLanguage: kitLanguage });
  document.documentElement.dataset.ready = "true";
  setTimeout(() => {
    startBackgroundWork();
    startKitIfReelChosen();
    loadKitWhenIdle();
  });
}), reportLoadFailure);

// From a local folder a browser refuses the manifest.
if (location.protocol !== "file:") {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
}
