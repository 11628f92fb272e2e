// Offline use and updates. A new version, once its worker has stored every
// file, is taken at once while nothing would be lost (nothing typed, no window
// open: the language is kept on the device); otherwise it is offered, at the
// top of the page and read out. Another tab may let the new version take over
// first: this page then reloads, or keeps its offer, whose Reload still works.
import { announce, byId } from "./page_elements.js";

/** @type {ServiceWorker | null} */
let waitingWorker = null;
let reloadOnNewWorker = false;
/** @type {() => boolean} */
let nothingToLose = () => false;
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
  const updateOffer = byId("Update");
  if (!updateOffer.hidden)
    return;
  updateOffer.hidden = false;
  announce(byId("UpdateText").textContent || "");
}
/** @param {ServiceWorker} worker */
function offerUpdate(worker) {
  if (!navigator.serviceWorker.controller)
    return;
  waitingWorker = worker;
  if (nothingToLose())
    takeUpdate();
  else
    showUpdateOffer();
}

/**
 * Offers the reload when a newer version's worker serves the site than the one
 * this page was loaded with (a notice this page missed, asleep in the
 * background), before the kit opens.
 */
export async function offerUpdateIfOutdated() {
  const worker = navigator.serviceWorker?.controller;
  if (!worker)
    return;
  const channel = new MessageChannel();
  /** @type {Promise<{ page: string, worker: string } | null>} */
  const builds = new Promise((answered) => {
    channel.port1.addEventListener("message", (event) => answered(event.data));
    channel.port1.start();
    // A worker that does not answer is one of a version that did not ask.
    setTimeout(() => answered(null), 2000);
  });
  worker.postMessage("builds", [channel.port2]);
  const answer = await builds;
  channel.port1.close();
  if (answer && answer.page !== answer.worker)
    showUpdateOffer();
}

/**
 * @param {() => boolean} canReloadNow  whether a reload now would lose nothing
 */
export function setUpUpdateOffer(canReloadNow) {
  nothingToLose = canReloadNow;
  byId("UpdateReload").addEventListener("click", takeUpdate);
}

export async function watchForUpdates() {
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
    worker?.addEventListener("statechange", () => {
      if (worker.state === "installed")
        offerUpdate(worker);
    });
  });
}
