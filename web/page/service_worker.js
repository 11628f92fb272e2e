// Keeps the whole site for offline use, in caches of Brixo's own: one per
// build, named by the registration's scope and the build, so that another app
// or another Brixo at another path of the same origin keeps its caches. A page
// is served the files of the build it was loaded with for as long as it is
// open, each checked against its SHA-256 before it is served. The page
// decides when a new worker takes over (at once, or when the user agrees).
// The build puts `siteFiles` ([file, SHA-256 of its contents]) and
// `siteBuild` (the SHA-256 of that list's lines) before this script.

const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const cachePrefix = `brixo ${new URL(worker.registration.scope).pathname} `;
const cacheNameOf = (/** @type {string} */ build) => cachePrefix + build;
const cacheName = cacheNameOf(siteBuild);
/** @param {string} name  the build a cache of this scope is for, or null for any other cache */
const buildOf = (name) => (name.startsWith(cachePrefix) && /^[0-9a-f]{64}$/.test(name.slice(cachePrefix.length))
  ? name.slice(cachePrefix.length) : null);
const siteUrl = (/** @type {string} */ file) => new URL(file, worker.location.href).href;
// Beside each build's files: the list of them, and a record of each page loaded with it.
const filesKey = siteUrl("sw.js?files");
const clientKey = (/** @type {string} */ id) => siteUrl(`sw.js?client=${encodeURIComponent(id)}`);

const hexOf = (/** @type {ArrayBuffer} */ digest) => [...new Uint8Array(digest)]
  .map((byte) => byte.toString(16).padStart(2, "0")).join("");
const digestOf = async (/** @type {Response} */ response) =>
  hexOf(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer()));
/** @param {readonly (readonly [string, string])[]} files */
const buildNameOf = async (files) => hexOf(await crypto.subtle.digest("SHA-256",
  new TextEncoder().encode(files.map(([file, hash]) => `${file} ${hash}\n`).join(""))));
/** @param {readonly (readonly [string, string])[]} files */
const hashesByUrl = (files) => new Map(files.map(([file, hash]) => [siteUrl(file), hash]));

/** @type {Map<string, Promise<Map<string, string> | null>>} */
const buildHashes = new Map([[siteBuild, Promise.resolve(hashesByUrl(siteFiles))]]);
// An older build's files as its cache lists them, trusted only when the list
// is the one the build is named after.
async function readBuild(/** @type {string} */ build) {
  const listed = await caches.match(filesKey, { cacheName: cacheNameOf(build) });
  if (!listed)
    return null;
  const files = /** @type {[string, string][]} */ (await listed.json());
  return await buildNameOf(files) === build ? hashesByUrl(files) : null;
}
function hashesOfBuild(/** @type {string} */ build) {
  let hashes = buildHashes.get(build);
  if (!hashes) {
    hashes = readBuild(build).catch(() => null);
    buildHashes.set(build, hashes);
  }
  return hashes;
}

// This build's bytes of one file from the host, past the browser's HTTP cache.
async function fetchFromHost(/** @type {string} */ file, /** @type {string} */ hash) {
  const response = await fetch(new Request(file, { cache: "reload" }));
  if (!response.ok)
    throw new Error(`${file}: HTTP ${response.status}`);
  if (await digestOf(response) !== hash)
    throw new Error(`${file} is not this build's: the host is partway through a deployment`);
  return response;
}

// What the page has just loaded, from the browser's HTTP cache without asking
// the host, under any of the names the file goes by; null where the cache
// holds none of them, or holds another version.
async function keptByBrowser(/** @type {string[]} */ files, /** @type {string} */ hash) {
  for (const file of files) {
    const response = await fetch(new Request(file, { cache: "only-if-cached", mode: "same-origin" }))
      .catch(() => null);
    if (response?.ok && await digestOf(response) === hash)
      return response;
  }
  return null;
}

// A first visit (no cache of Brixo's at this scope) keeps what the page has
// just loaded; an update, and any file the page has not loaded, comes from the
// host past the HTTP cache. Files with the same bytes ("./" and
// "./index.html") are fetched once.
// Before caches were named by scope, each build's was "brixo-" and 16 hex
// digits, whatever its path. One that holds this scope's own page is an older
// build of this Brixo; one of another path is left to its own worker.
async function isOlderNamingOfThisScope(/** @type {string} */ name) {
  return /^brixo-[0-9a-f]{16}$/.test(name) && await (await caches.open(name)).match(siteUrl("./index.html")) !== undefined;
}
async function cachesOfThisScope() {
  const names = [];
  for (const name of await caches.keys())
    if (buildOf(name) !== null || await isOlderNamingOfThisScope(name))
      names.push(name);
  return names;
}

worker.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const firstVisit = !(await cachesOfThisScope()).some((name) => name !== cacheName);
    /** @type {Map<string, string[]>} */
    const namesByHash = new Map();
    for (const [file, hash] of siteFiles)
      namesByHash.set(hash, [...(namesByHash.get(hash) || []), file]);
    const responses = new Map(await Promise.all([...namesByHash].map(async ([hash, files]) => /** @type {const} */ (
      [hash, (firstVisit && await keptByBrowser(files, hash)) || await fetchFromHost(files[0], hash)]))));
    const cache = await caches.open(cacheName);
    await Promise.all(siteFiles.map(([file, hash]) =>
      cache.put(file, /** @type {Response} */ (responses.get(hash)).clone())));
    await cache.put(filesKey, Response.json(siteFiles));
  })());
});

/** @returns {Promise<string | null>} the build the page `id` was loaded with, if a worker of this scope served it */
async function recordedBuild(/** @type {string} */ id) {
  const record = await caches.match(clientKey(id));
  return record ? record.text() : null;
}
async function recordClient(/** @type {string} */ id, /** @type {string} */ build) {
  await (await caches.open(cacheNameOf(build))).put(clientKey(id), new Response(build));
}
const pagesInScope = async () => (await worker.clients.matchAll({ includeUncontrolled: true, type: "window" }))
  .filter((client) => client.url.startsWith(worker.registration.scope));

// An older build's cache goes when no page loaded with it is left; the
// records of closed pages go with them. Caches are listed in the order they
// were made: one made after this build's is a newer build's, perhaps being
// installed, and never this worker's to delete.
async function dropUnneededCaches() {
  const names = await caches.keys();
  for (const name of names.slice(0, names.indexOf(cacheName) + 1)) {
    const build = buildOf(name);
    if (build === null)
      continue;
    const cache = await caches.open(name);
    let needed = build === siteBuild;
    for (const request of await cache.keys()) {
      const id = new URL(request.url).searchParams.get("client");
      if (id === null)
        continue;
      // A page still being loaded is no client yet: get() waits for it.
      if (await worker.clients.get(id))
        needed = true;
      else
        await cache.delete(request);
    }
    if (!needed)
      await caches.delete(name);
  }
}

worker.addEventListener("message", (event) => {
  if (event.data === "skipWaiting")
    event.waitUntil(worker.skipWaiting());
  // A page asks which build it was loaded with and which this worker serves.
  else if (event.data === "builds" && event.source instanceof Client && event.ports[0]) {
    const [port] = event.ports;
    event.waitUntil(recordedBuild(event.source.id)
      .then((page) => port.postMessage({ page: page ?? siteBuild, worker: siteBuild })));
  }
});

// Pages open before this build took over keep the build they were loaded
// with; those that no worker of this scope served (a first visit's) are this
// build's.
worker.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const client of await pagesInScope())
      if (await recordedBuild(client.id) === null)
        await recordClient(client.id, siteBuild);
    await worker.clients.claim();
    await dropUnneededCaches();
    // Their pages were just taken as this build's: they have no list of files.
    for (const name of await cachesOfThisScope())
      if (buildOf(name) === null)
        await caches.delete(name);
  })());
});

const failure = (/** @type {string} */ reason) => {
  console.error("Brixo's service worker:", reason);
  return new Response(reason, { status: 500, statusText: "Not this build's file",
                                headers: { "Content-Type": "text/plain; charset=utf-8" } });
};

// One file of `build` from its cache, or from the host when the cache holds
// other bytes; never bytes other than the build's.
async function fileOfBuild(/** @type {string} */ build, /** @type {string} */ url, /** @type {string} */ hash) {
  const name = cacheNameOf(build);
  const cached = await caches.match(url, { cacheName: name });
  if (cached && await digestOf(cached) === hash)
    return cached;
  if (cached)
    console.error(`Brixo's service worker: ${url} in the cache is not its build's; fetched again`);
  try {
    const fresh = await fetchFromHost(url, hash);
    await (await caches.open(name)).put(url, fresh.clone());
    return fresh;
  } catch (error) {
    return failure(String(error instanceof Error ? error.message : error));
  }
}

/** @param {FetchEvent} event  @param {string} url  the file asked for, without its query */
async function respond(event, url) {
  const navigation = event.request.mode === "navigate";
  const build = navigation ? siteBuild : (await recordedBuild(event.clientId)) ?? siteBuild;
  const hashes = await hashesOfBuild(build);
  if (!hashes)
    return failure(`${url}: the files of this page's version are gone; reload the page`);
  const hash = hashes.get(url);
  if (hash === undefined)
    return fetch(event.request);
  const response = await fileOfBuild(build, url, hash);
  if (navigation && event.resultingClientId) {
    await recordClient(event.resultingClientId, build);
    event.waitUntil(dropUnneededCaches());
  }
  return response;
}

worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  const url = new URL(event.request.url);
  url.search = "";
  url.hash = "";
  event.respondWith(respond(event, url.href));
});
