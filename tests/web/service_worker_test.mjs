// The service worker on a host it shares: other apps and another Brixo at
// other paths of the same origin, a tab left open across an update, and a
// page at another path that writes into Brixo's cache. Each test has a host,
// and a browser context, of its own.
// Usage: node [--test-name-pattern=REGEX] service_worker_test.mjs SITE_DIR
// A deployment rebuilds sw.js as the build does: BRIXO_CMAKE,
// BRIXO_SERVICE_WORKER_SCRIPT and BRIXO_SERVICE_WORKER_TEMPLATE name the tools
// (by default those of the source tree that holds SITE_DIR's build folder).
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync,
         writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { launchChromium, originOf, serve } from "./page_server.mjs";

/** @typedef {import("puppeteer-core").Page} Page */
/** @typedef {import("puppeteer-core").BrowserContext} BrowserContext */

const [siteDir] = process.argv.slice(2);
const sourceDir = resolve(siteDir, "../../../..");
const serviceWorkerScript = process.env.BRIXO_SERVICE_WORKER_SCRIPT || join(sourceDir, "web/service_worker.cmake");
const serviceWorkerTemplate = process.env.BRIXO_SERVICE_WORKER_TEMPLATE || join(sourceDir, "web/page/service_worker.js");

const profile = mkdtempSync(join(tmpdir(), "brixo-chromium-"));
const browser = await launchChromium(profile);
after(async () => {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
});

/**
 * @param {Page} page
 */
const ready = (page) => page.waitForSelector("html[data-ready=true]", { timeout: 20000 });
/**
 * @param {Page} page
 */
const serviceWorkerReady = (page) => page.waitForFunction(
  () => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null),
  { timeout: 20000 });
/**
 * @param {Page} page
 * @param {string} id
 */
const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
/**
 * @param {Page} page
 * @param {string} name
 */
const marked = (page, name) => page.evaluate((key) => document.documentElement.dataset[key] ?? "", name);
/**
 * @param {Page} page
 */
const deploymentOf = (page) => page.evaluate(
  () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim());
/**
 * @param {Page} page
 * @param {string} mark
 */
const waitForDeployment = (page, mark) => page.waitForFunction(
  (expected) => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim() === expected,
  { timeout: 20000 }, `"${mark}"`);

/**
 * @param {string | Buffer} bytes
 * @param {import("node:crypto").BinaryToTextEncoding} encoding
 */
const sha256 = (bytes, encoding) => createHash("sha256").update(bytes).digest(encoding);

// One origin with several folders: each Brixo a copy of the site, its files a
// year old as on a real host, and `/other/`, an app of its own.
/** @param {string[]} brixoPaths */
async function sharedHost(brixoPaths) {
  const root = mkdtempSync(join(tmpdir(), "brixo-host-"));
  const yearAgo = new Date(Date.now() - 365 * 24 * 3600 * 1000);
  for (const path of brixoPaths) {
    cpSync(siteDir, join(root, path), { recursive: true });
    deploy(join(root, path), "1");
    for (const file of readdirSync(join(root, path)))
      utimesSync(join(root, path, file), yearAgo, yearAgo);
  }
  mkdirSync(join(root, "other"));
  writeFileSync(join(root, "other/index.html"), "<!doctype html><title>Another app</title>\n");
  const host = await serve(root);
  return {
    origin: originOf(host),
    requests: host.requests,
    /** @param {string} file */
    path: (file) => join(root, file),
    close() {
      host.close();
      rmSync(root, { recursive: true, force: true });
    },
  };
}

// A new build of the site in `dir`, marked in its style sheet and in the
// kit's code, with brixo.js naming the kit's new bytes as bundling does and
// sw.js written as the build writes it.
/**
 * @param {string} dir
 * @param {string} mark
 */
function deploy(dir, mark) {
  appendFileSync(join(dir, "brixo.css"), `:root { --deployment: "${mark}"; }\n`);
  const kit = join(dir, "kit.js");
  const before = readFileSync(kit);
  appendFileSync(kit, `document.documentElement.dataset.kitBuild = "${mark}";\n`);
  const changed = readFileSync(kit);
  let page = readFileSync(join(dir, "brixo.js"), "utf8");
  for (const encoding of /** @type {const} */ (["hex", "base64"]))
    page = page.replaceAll(sha256(before, encoding), sha256(changed, encoding));
  writeFileSync(join(dir, "brixo.js"), page);
  const files = [...readFileSync(join(dir, "sw.js"), "utf8").matchAll(/"\.\/([^"]+)"/g)]
    .map((match) => join(dir, match[1]));
  execFileSync(process.env.BRIXO_CMAKE || "cmake", [
    "-D", `TEMPLATE=${serviceWorkerTemplate}`, "-D", `OUTPUT=${join(dir, "sw.js")}`,
    "-D", `SITE_DIR=${dir}`, "-D", `FILES=${[...new Set(files)].join(";")}`,
    "-P", serviceWorkerScript]);
}

// What each cache of the origin holds at `path`, as text.
/**
 * @param {Page} page
 * @param {string} path
 */
const cachesHolding = (page, path) => page.evaluate(async (wanted) => {
  const holding = [];
  for (const name of await caches.keys()) {
    const response = await (await caches.open(name)).match(new URL(wanted, location.href).href);
    if (response)
      holding.push(await response.text());
  }
  return holding;
}, path);

// Waits until one cache of the page's site holds its files: the older
// build's is deleted by the worker once no page of that build is left.
/**
 * @param {Page} page
 */
const oneBuildKept = (page) => page.waitForFunction(async () => {
  let held = 0;
  for (const name of await caches.keys())
    held += await (await caches.open(name)).match(new URL("kit.js", location.href).href) ? 1 : 0;
  return held === 1;
}, { timeout: 20000 });

/**
 * @param {(context: BrowserContext) => Promise<void>} run
 */
async function inContext(run) {
  const context = await browser.createBrowserContext();
  try {
    await run(context);
  } finally {
    await context.close();
  }
}
/**
 * @param {BrowserContext} context
 * @param {string} url
 * @param {string} [locale]
 * @param {{ neverIdle?: boolean }} [options]  a page never idle asks for the
 *   kit's code only when the kit is pressed, in each of its loads
 */
async function opened(context, url, locale = "es-ES", { neverIdle = false } = {}) {
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setLocaleOverride", { locale });
  await page.setViewport({ width: 857, height: 600 });
  if (neverIdle)
    await page.evaluateOnNewDocument(() => { window.requestIdleCallback = () => 0; });
  await page.goto(url);
  return page;
}

test("another app's cache and another Brixo's at another path outlive an update; a first visit is told by Brixo's own", async () => {
  const host = await sharedHost(["brixo", "brixo-beta"]);
  try {
    await inContext(async (context) => {
      const other = await opened(context, `${host.origin}/other/`);
      await other.evaluate(async () => (await caches.open("other-app-offline"))
        .put("/other/data.json", new Response("{\"kept\": true}")));

      // Another app's cache is no Brixo's: this is still a first visit, kept
      // from what the page has just loaded.
      const beta = await opened(context, `${host.origin}/brixo-beta/`);
      await ready(beta);
      await serviceWorkerReady(beta);
      const loadedByPage = new Set(host.requests.filter(([, by]) => by !== "empty").map(([path]) => path));
      const askedAgain = host.requests.filter(([path, by]) => by === "empty" && loadedByPage.has(path));
      assert.deepEqual(askedAgain, [], "the first visit's worker asked again for what the page had loaded");

      const brixo = await opened(context, `${host.origin}/brixo/`);
      await ready(brixo);
      await serviceWorkerReady(brixo);
      deploy(host.path("brixo"), "2");
      await brixo.reload();
      await waitForDeployment(brixo, "2");
      await ready(brixo);
      // Once the page of build 1 is gone, its cache goes; nothing else does.
      await brixo.reload();
      await ready(brixo);
      await oneBuildKept(brixo);
      assert.deepEqual(await cachesHolding(other, "/other/data.json"), ["{\"kept\": true}"]);
      const betaStyles = await cachesHolding(other, "/brixo-beta/brixo.css");
      assert.equal(betaStyles.length, 1, "the other Brixo's cache");
      assert.match(betaStyles[0], /--deployment: "1"/);
      const styles = await cachesHolding(other, "/brixo/brixo.css");
      assert.equal(styles.length, 1, "this Brixo's caches once the update is taken");
      assert.match(styles[0], /--deployment: "2"/);
    });
  } finally {
    host.close();
  }
});

test("caches of the worker before caches were named by scope go at this path only", async () => {
  const host = await sharedHost(["brixo"]);
  try {
    await inContext(async (context) => {
      const other = await opened(context, `${host.origin}/other/`);
      await other.evaluate(async () => {
        await (await caches.open("brixo-0123456789abcdef")).put("/brixo/index.html", new Response("this path's"));
        await (await caches.open("brixo-fedcba9876543210")).put("/brixo-beta/index.html", new Response("beta's"));
      });
      const brixo = await opened(context, `${host.origin}/brixo/`);
      await ready(brixo);
      await serviceWorkerReady(brixo);
      await brixo.waitForFunction(async () => !(await caches.keys()).includes("brixo-0123456789abcdef"),
        { timeout: 20000 });
      assert.deepEqual(await cachesHolding(other, "/brixo-beta/index.html"), ["beta's"]);
    });
  } finally {
    host.close();
  }
});

test("a tab of build 1 left open while another takes build 2 is told so, and its kit is build 1's", async () => {
  const host = await sharedHost(["brixo"]);
  try {
    await inContext(async (context) => {
      const older = await opened(context, `${host.origin}/brixo/`, "es-ES", { neverIdle: true });
      await ready(older);
      await serviceWorkerReady(older);
      await older.reload();
      await ready(older);
      await older.evaluate(() => /** @type {HTMLElement} */ (document.getElementById("English1")).click());
      await older.type("#Edit1", "155");

      deploy(host.path("brixo"), "2");
      const newer = await opened(context, `${host.origin}/brixo/`);
      await waitForDeployment(newer, "2");
      await ready(newer);

      await older.bringToFront();
      await older.waitForSelector("#Update:not([hidden])", { timeout: 20000 });
      // Its notice missed (a tab asleep when the update came): the kit's
      // opening finds the page older than the worker and says so first.
      await older.evaluate(() => { /** @type {HTMLElement} */ (document.getElementById("Update")).hidden = true; });
      await older.click("#KitCommand");
      await older.waitForSelector("#KitWindow[open]", { timeout: 10000 });
      assert.equal(await older.$eval("#Update", (offer) => /** @type {HTMLElement} */ (offer).hidden), false, "the offer after the kit's opening");
      assert.equal(await text(older, "UpdateText"), "A new version of Brixo is ready.");
      assert.equal(await marked(older, "kitBuild"), "1", "the kit's code in a page of build 1");
      assert.equal(await deploymentOf(older), "\"1\"");

      // Build 1's files go once no page of build 1 is left.
      assert.equal((await cachesHolding(newer, "/brixo/kit.js")).length, 2);
      await older.close();
      await newer.reload();
      await ready(newer);
      await oneBuildKept(newer);
      await newer.bringToFront();
      await newer.click("#KitCommand");
      await newer.waitForSelector("#KitWindow[open]", { timeout: 10000 });
      assert.equal(await marked(newer, "kitBuild"), "2");
    });
  } finally {
    host.close();
  }
});

test("bytes another page wrote into Brixo's cache are never run: fetched again, or refused when the host has others", async () => {
  const host = await sharedHost(["brixo"]);
  const poison = "\ndocument.documentElement.dataset.poisoned = \"yes\";\n";
  // Every cached copy of `path` on the origin, rewritten by a page at /other/.
  /**
   * @param {Page} other
   * @param {string} path
   */
  const tamper = (other, path) => other.evaluate(async (wanted, added) => {
    let changed = 0;
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        if (new URL(request.url).pathname !== wanted)
          continue;
        const original = await /** @type {Response} */ (await cache.match(request)).text();
        await cache.put(request, new Response(original + added, { headers: { "Content-Type": "text/javascript" } }));
        ++changed;
      }
    }
    return changed;
  }, path, poison);
  try {
    await inContext(async (context) => {
      const brixo = await opened(context, `${host.origin}/brixo/`, "en-US", { neverIdle: true });
      await ready(brixo);
      await serviceWorkerReady(brixo);
      const other = await opened(context, `${host.origin}/other/`);

      assert.ok(await tamper(other, "/brixo/brixo.js") > 0, "the page's script changed in the cache");
      await brixo.reload();
      await ready(brixo);
      assert.equal(await marked(brixo, "poisoned"), "", "the page's script from the cache");
      assert.deepEqual(await cachesHolding(other, "/brixo/brixo.js"),
                       [readFileSync(host.path("brixo/brixo.js"), "utf8")], "the cache holds this build's again");

      // The kit's code changed in the cache while the host is partway
      // through a deployment: neither copy is this build's.
      assert.ok(await tamper(other, "/brixo/kit.js") > 0, "the kit's code changed in the cache");
      appendFileSync(host.path("brixo/kit.js"), "// the next build's\n");
      await brixo.bringToFront();
      await brixo.click("#KitCommand");
      await brixo.waitForSelector("#ErrorReport[open]", { timeout: 10000 });
      assert.equal(await marked(brixo, "poisoned"), "", "the kit's code from the cache");
      assert.equal(await brixo.$("#KitWindow[open]"), null);
    });
  } finally {
    host.close();
  }
});
