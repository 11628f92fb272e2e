// The page's start. The page itself is static and shows before the
// WebAssembly module loads; its handlers are wired in the order the page
// needs them.
import { anythingTyped, onCreate, setUpFields } from "./calculator.js";
import { reportError, setUpDialogs } from "./dialogs.js";
import { storedLanguage } from "./language_choice.js";
import { addKitCommand, kitLanguage, kitResult, kitStarted, kitUnavailable, startKitIfReelChosen } from "./kit_loader.js";
import { setUpMenuBar } from "./menu_bar.js";
import { startNumberFormat } from "./number_formatting.js";
import { setUpUpdateOffer, watchForUpdates } from "./update_offer.js";

addKitCommand();
setUpMenuBar();
setUpDialogs();
setUpFields();
setUpUpdateOffer(() => !anythingTyped() && !document.querySelector("dialog[open]"));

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
/** @param {unknown} error */
function reportLoadFailure(error) {
  if (error)
    console.warn("Brixo's calculation did not start:", error);
  reportError(loadFailedTexts[storedLanguage() ?? 0]);
  kitUnavailable();
  startBackgroundWork();
}
module.addEventListener("load", () => createBrixo().then(
  (brixo) => setTimeout(() => {
    kitStarted(brixo);
    onCreate(brixo, { onResult: kitResult, onLanguage: kitLanguage });
    document.documentElement.dataset.ready = "true";
    setTimeout(() => {
      startBackgroundWork();
      startKitIfReelChosen();
    });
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
