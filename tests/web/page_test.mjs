// The web edition in headless Chromium: the page served from a local HTTP
// server as a host serves it (modification times, revalidation), driven
// through puppeteer-core with the system's browser.
// Usage: node [--test-name-pattern=REGEX] page_test.mjs SITE_DIR [SCREENSHOT_DIR]
// Each behaviour is a test of node:test, run in order on one browser: a name
// pattern runs those whose names match, for a quick look.
// The update check rebuilds sw.js as the build does: BRIXO_CMAKE,
// BRIXO_SERVICE_WORKER_SCRIPT and BRIXO_SERVICE_WORKER_TEMPLATE name the tools
// (by default those of the source tree that holds SITE_DIR's build folder).
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import { after, test } from "node:test";
import { launchChromium, originOf, serve } from "./page_server.mjs";

/** @typedef {import("puppeteer-core").Page} Page */
/** @typedef {import("puppeteer-core").Browser | import("puppeteer-core").BrowserContext} PageOpener */
/** @typedef {{ axe: typeof import("axe-core") }} AxeWindow  a page that axeSource was added to */

const [siteDir, screenshotDir] = process.argv.slice(2);
const sourceDir = resolve(siteDir, "../../../..");
const serviceWorkerScript = process.env.BRIXO_SERVICE_WORKER_SCRIPT || join(sourceDir, "web/service_worker.cmake");
const serviceWorkerTemplate = process.env.BRIXO_SERVICE_WORKER_TEMPLATE || join(sourceDir, "web/page/service_worker.js");
const require = createRequire(import.meta.url);
// The page's generated names: its element ids by code name, as its script has them.
const { pageIds } = new Function(`${readFileSync(join(siteDir, "page_names.js"), "utf8")}
  return { pageIds, languageCommandIds, captionTargets };`)();
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const server = await serve(siteDir);
const origin = originOf(server);
const profile = mkdtempSync(join(tmpdir(), "brixo-chromium-"));
const browser = await launchChromium(profile);

// navigator.language and Intl's default locale, as a browser set to `locale` has them.
/**
 * @param {Page} page
 * @param {string} locale
 */
async function browseUnder(page, locale) {
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setLocaleOverride", { locale });
  await cdp.send("Emulation.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage: locale });
}

/**
 * @param {Page} page
 */
const ready = (page) => page.waitForSelector("html[data-ready=true]", { timeout: 20000 });
/**
 * @param {Page} page
 * @param {string} id
 */
const value = (page, id) => page.$eval(`#${id}`, (element) => /** @type {HTMLInputElement} */ (element).value);
/**
 * @param {Page} page
 * @param {string} id
 */
const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
/**
 * @param {Page} page
 */
const focused = (page) => page.evaluate(() => document.activeElement?.id);
/**
 * @param {Page} page
 * @param {string} id
 */
const boxOf = (page, id) => page.$eval(`#${id}`, (element) => element.getBoundingClientRect().toJSON());
// Commands reached through the menu, whatever its state.
/**
 * @param {Page} page
 * @param {string} id
 */
const command = (page, id) => page.evaluate((name) => /** @type {HTMLElement} */ (document.getElementById(name)).click(), id);

/**
 * @param {Page} page
 * @param {string} id
 * @param {string} input
 */
async function type(page, id, input) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.$eval(`#${id}`, (element) => /** @type {HTMLInputElement} */ (element).select());
  await page.keyboard.type(input);
}
/**
 * @param {Page} page
 * @param {string} turns
 * @param {string} ratio
 * @param {string} diameter
 */
async function calculate(page, turns, ratio, diameter) {
  await type(page, "Edit1", turns);
  await type(page, "Edit2", ratio);
  await type(page, "Edit3", diameter);
  await page.click("#Button2");
}

// A service worker that never becomes ready fails the check instead of hanging it.
/**
 * @param {Page} page
 */
const serviceWorkerReady = (page) => page.waitForFunction(
  () => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null),
  { timeout: 20000 });

// The language commands in their menu's order, with the texts only the page has.
const languages = [
  { id: "Espaol1", tag: "es", menu: "Menú", close: "Cerrar" },
  { id: "English1", tag: "en", menu: "Menu", close: "Close" },
  { id: "Italiano1", tag: "it", menu: "Menu", close: "Chiudi" },
  { id: "Portugus1", tag: "pt", menu: "Menu", close: "Fechar" },
  { id: "Franais1", tag: "fr", menu: "Menu", close: "Fermer" },
  { id: "Deutsch1", tag: "de", menu: "Menü", close: "Schließen" },
  { id: "Valencia1", tag: "ca", menu: "Menú", close: "Tancar" },
];

/** @type {string[]} */
const foreign = [];
/** @type {string[]} */
const pageErrors = [];
/**
 * @param {string} locale
 * @param {import("puppeteer-core").Viewport} viewport
 * @param {PageOpener} [context]
 */
async function watchedPage(locale, viewport, context = browser) {
  const page = await context.newPage();
  page.on("request", (request) => {
    const url = request.url();
    if (!/^(http:\/\/127\.0\.0\.1:\d+\/|data:)/.test(url))
      foreign.push(url);
  });
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error")
      pageErrors.push(`console: ${message.text()}`);
  });
  await browseUnder(page, locale);
  await page.setViewport(viewport);
  return page;
}

after(async () => {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

const page = await watchedPage("es-ES", { width: 857, height: 600 });
await page.goto(`${origin}/`);
await ready(page);

test("the wide page lies where the design puts it", async () => {
  const client = await page.$eval(".client", (element) => element.getBoundingClientRect().toJSON());
  // Left, top, width, height in the main window's client area.
  /** @type {[string, number, number, number, number][]} */
  const design = [
    ["Edit1", 248, 16, 57, 21],
    ["Edit4", 216, 96, 121, 21],
    ["Button2", 8, 96, 75, 25],
    ["Button1", 0, 144, 857, 25],
    ["GroupBox3", 432, 0, 425, 137],
    ["Button3", 440, 96, 75, 25],
  ];
  for (const [id, left, top, width, height] of design) {
    const box = await boxOf(page, id);
    assert.deepEqual([box.left - client.left, box.top - client.top, box.width, box.height],
                     [left, top, width, height], id);
  }
  assert.deepEqual([client.width, client.height], [857, 169]);
  assert.equal(await page.$eval("#Label14", (element) => /** @type {HTMLElement} */ (element).offsetLeft), 232);
});

test("the static page carries the design's captions, menu and titles", async () => {
  const html = readFileSync(join(siteDir, "index.html"), "utf8");
  assert.doesNotMatch(html, /\$\{/);
  assert.equal(await text(page, "Label5"), "Diametro de tambor");
  assert.equal(await text(page, "GroupBox3Caption"), "Ejemplo");
  assert.equal(await text(page, "Acercade1"), "Acerca de...");
  assert.deepEqual(await page.$$eval("[data-language]", (items) => items.map((item) => item.id)),
                   languages.map((language) => language.id));
  assert.match(await text(page, "Form1Title"), /^BRIXO v1\.1 Programa para medir .* \(www\.ondavera\.example\)$/);
  assert.match(await text(page, "Form3Title"), /^BRIXO v1\.0 /);
  assert.equal(await page.$("#Salir1"), null);
  const policy = await page.$eval("meta[http-equiv=Content-Security-Policy]", (meta) => meta.content);
  assert.match(policy, /base-uri 'none'/);
  assert.match(policy, /form-action 'none'/);
});

test("the first paint needs no script: the page stands and paints with every script and the module held back", async () => {
  // A context of its own, where no service worker answers for the network.
  const context = await browser.createBrowserContext();
  const held = await watchedPage("es-ES", { width: 857, height: 600 }, context);
  await held.setRequestInterception(true);
  // The scripts' and the module's requests are never answered; the page around them must stand.
  held.on("request", (request) => (request.resourceType() === "script" || /\.(js|wasm)$/.test(request.url())
    ? undefined : request.continue()));
  // Without its deferred scripts the document never ends loading.
  const loading = held.goto(`${origin}/`, { waitUntil: "domcontentloaded", timeout: 0 }).catch(() => {});
  await held.waitForFunction(() => performance.getEntriesByName("first-contentful-paint").length > 0,
                             { timeout: 20000 });
  const box = await boxOf(held, "Edit3");
  const client = await held.$eval(".client", (element) => element.getBoundingClientRect().toJSON());
  assert.deepEqual([box.left - client.left, box.top - client.top], [248, 64]);
  assert.equal(await held.$eval("#Button2", (button) => /** @type {HTMLButtonElement} */ (button).disabled), true);
  await context.close();
  await loading;
});

test("the module is fetched once and compiled as it arrives", async () => {
  const context = await browser.createBrowserContext();
  const streamed = await watchedPage("es-ES", { width: 857, height: 600 }, context);
  await streamed.evaluateOnNewDocument(() => {
    const compile = WebAssembly.compileStreaming;
    /** @type {string[]} */
    const streamedModules = [];
    Object.assign(window, { streamedModules });
    WebAssembly.compileStreaming = (source) => Promise.resolve(source).then((response) => {
      streamedModules.push(new URL(response.url).pathname);
      return compile(response);
    });
  });
  const requestsBefore = server.requests.length;
  await streamed.goto(`${origin}/`);
  await ready(streamed);
  assert.deepEqual(await streamed.evaluate(
    () => /** @type {{ streamedModules: string[] }} */ (/** @type {unknown} */ (window)).streamedModules), ["/brixo_web.wasm"]);
  const fetched = server.requests.slice(requestsBefore).filter(([path]) => /brixo_web\.(js|wasm)$/.test(path));
  assert.deepEqual(fetched.map(([path]) => path).sort(), ["/brixo_web.js", "/brixo_web.wasm"]);
  await context.close();
});

test("a host that serves the .wasm under another type than application/wasm still starts the page", async () => {
  const context = await browser.createBrowserContext();
  const plain = await watchedPage("en-US", { width: 857, height: 600 }, context);
  await plain.setRequestInterception(true);
  plain.on("request", (request) => (request.url().endsWith("/brixo_web.wasm")
    ? request.respond({ status: 200, contentType: "application/octet-stream",
                        body: readFileSync(join(siteDir, "brixo_web.wasm")) })
    : request.continue()));
  await plain.goto(`${origin}/`);
  await ready(plain);
  await calculate(plain, "155", "3.8", "7");
  assert.equal(await value(plain, "Edit4"), "129.4622");
  await context.close();
});

test("the example computes under es-ES and the result is announced", async () => {
  assert.equal(await page.evaluate(() => navigator.language), "es-ES");
  assert.equal(await value(page, "Edit1"), "0");
  await calculate(page, "155", "3,8", "7");
  assert.equal(await value(page, "Edit4"), "129,4622");
  assert.equal(await page.$eval("#ErrorReport", (dialog) => /** @type {HTMLDialogElement} */ (dialog).open), false);
  const live = await page.$eval("#Announcement", (element) => [element.getAttribute("role"), element.textContent]);
  assert.deepEqual(live, ["status", "Resultado: 129,4622 metros"]);
  await page.click("#Button2");
  assert.notEqual(await text(page, "Announcement"), live[1], "the same result again is a new announcement");
  if (screenshotDir)
    await /** @type {import("puppeteer-core").ElementHandle} */ (await page.$("#Form1")).screenshot({ path: join(screenshotDir, "web-857.png") });
});

test("a full stop under es-ES is the conversion failure, in an alert, and the result stays", async () => {
  await calculate(page, "155", "3.8", "7");
  await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
  assert.equal(await text(page, "ErrorReportMessage"), "Invalid variant type conversion.");
  assert.equal(await text(page, "Announcement"), "Invalid variant type conversion.");
  const tree = await page.accessibility.snapshot();
  /** @type {import("puppeteer-core").SerializedAXNode[]} */
  const alerts = [];
  (function walk(/** @type {import("puppeteer-core").SerializedAXNode | null} */ node) {
    if (!node)
      return;
    if (node.role === "alertdialog")
      alerts.push(node);
    for (const child of node.children || [])
      walk(child);
  })(tree);
  assert.equal(alerts.length, 1, "one alert dialog in the accessibility tree");
  assert.equal(alerts[0].description, "Invalid variant type conversion.");
  assert.equal(await focused(page), "ErrorReportOk");
  assert.equal(await value(page, "Edit4"), "129,4622");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#ErrorReport:not([open])", { timeout: 5000 });
  assert.equal(await value(page, "Edit4"), "129,4622");
});

test("a result out of range is the range failure", async () => {
  await calculate(page, "1", "1", "293737962957159");
  await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
  assert.equal(await text(page, "ErrorReportMessage"), "Invalid floating point operation.");
  await page.click("#ErrorReportOk");
  assert.equal(await value(page, "Edit4"), "129,4622");
});

test("the example's button is read as the example's, with its answer", async () => {
  const node = await page.accessibility.snapshot({ root: await page.$("#Button3") ?? undefined });
  assert.equal(node?.name, "Ejemplo Resultado");
  assert.equal(node?.description, "132 metros");
  const resultButton = await page.accessibility.snapshot({ root: await page.$("#Button2") ?? undefined });
  assert.equal(resultButton?.name, "Resultado");
});

test("English switches the captions and nothing else", async () => {
  await page.click("#Lenguaje1");
  await page.click("#English1");
  assert.equal(await text(page, "Button2"), "Result");
  assert.equal(await text(page, "Button3"), "Result");
  assert.equal(await text(page, "Label2"), "Laps from crank");
  assert.equal(await text(page, "Label10"), "Diameter of the drum");
  assert.equal(await text(page, "GroupBox3Caption"), "Example");
  assert.equal(await text(page, "Nuevo1"), "New");
  assert.equal(await text(page, "Acercade1"), "About Brixo...");
  const title = "BRIXO v1.1 Program to measure the sent meters by ONDAVERA (www.ondavera.example)";
  assert.equal(await page.title(), title);
  assert.equal(await text(page, "Form1Title"), title);
  assert.equal(await text(page, "Form2Title"), title);
  assert.equal(await text(page, "Form3Title"), title);
  assert.equal(await text(page, "Label12"), "3,8");
  assert.equal(await text(page, "Lenguaje1"), "Lenguaje/Language/Lingua/Sprache/Langue");
  assert.equal(await value(page, "Edit4"), "129,4622");
});

test("every language writes each of its twenty captions to its place, and the page's own names", async () => {
  const everyWrite = await page.evaluate(async (count) => {
    const brixo = await createBrixo();
    return Array.from({ length: count }, (_, language) => brixo.captionWrites(language));
  }, languages.length);
  for (const [index, language] of languages.entries()) {
    await command(page, language.id);
    const writes = everyWrite[index];
    assert.equal(writes.length, 20);
    for (const write of writes) {
      // A write lands on the element named by its key, or on that window's
      // title or that panel's caption.
      const shown = await page.evaluate((key) => {
        const element = ["Title", "Caption", ""].map((suffix) => document.getElementById(key + suffix)).find(Boolean);
        return element ? element.textContent : null;
      }, write.name);
      assert.equal(shown, write.name === "Salir1" ? null : write.text, `${language.id}: ${write.name}`);
    }
    assert.deepEqual(await page.evaluate(() => [
      document.documentElement.lang,
      /** @type {HTMLElement} */ (document.getElementById("MainMenu1")).getAttribute("aria-label"),
      ...[...document.querySelectorAll("dialog .close")].map((close) => close.getAttribute("aria-label")),
    ]), [language.tag, language.menu, language.close, language.close]);
  }
  await command(page, "Espaol1");
});

test("help and about show the desktop's texts; the logo loads when About opens", async () => {
  const logoLoaded = () => page.evaluate(
    () => performance.getEntriesByType("resource").some((entry) => entry.name.endsWith("/logo.jpg")));
  assert.equal(await logoLoaded(), false, "the logo loaded before About opened");
  await page.click("#Ayuda1");
  await page.click("#SobreBrixo1");
  await page.waitForSelector("#Form2[open]");
  assert.match(await value(page, "Form2Memo1"), /^ESPAÑOL\n\nBienvenidos a la ayuda del programa BRIXO\n/);
  assert.match(await value(page, "Form2Memo1"), /\nDEUTSH\n/);
  assert.deepEqual(await page.$eval("#Form2Memo1", (memo) => [/** @type {HTMLTextAreaElement} */ (memo).selectionStart, memo.scrollTop]), [0, 0]);
  await page.keyboard.press("Escape");
  await page.click("#Ayuda1");
  await page.click("#Acercade1");
  await page.waitForSelector("#Form3[open]");
  assert.equal((await value(page, "Form3Memo1")).split("\n")[2], " webmaster de www.ondavera.example");
  await page.waitForFunction((id) => /** @type {HTMLImageElement} */ (document.getElementById(id)).complete, {}, pageIds.logo);
  assert.equal(await logoLoaded(), true);
  assert.equal(await page.$eval(`#${pageIds.logo}`, (image) => /** @type {HTMLImageElement} */ (image).naturalWidth), 311);
  await page.keyboard.press("Escape");
});

test("a closed dialog gives the focus back to what opened it", async () => {
  // [opened by, keys that open it, how it closes, focus afterwards]
  /** @type {[string, string, import("puppeteer-core").KeyInput[], import("puppeteer-core").KeyInput | "close", string][]} */
  const cases = [
    ["Help by keyboard, Escape", "Ayuda1", ["ArrowDown", "Enter"], "Escape", "Ayuda1"],
    ["Help by keyboard, close button", "Ayuda1", ["ArrowDown", "Enter"], "close", "Ayuda1"],
    ["About by keyboard, Escape", "Ayuda1", ["ArrowUp", "Enter"], "Escape", "Ayuda1"],
    ["About by keyboard, close button", "Ayuda1", ["ArrowUp", "Enter"], "close", "Ayuda1"],
    ["the error report from Result", "Button2", ["Enter"], "Escape", "Button2"],
  ];
  await type(page, "Edit1", "x");
  for (const [name, opener, keys, closing, expected] of cases) {
    await page.focus(`#${opener}`);
    for (const key of keys)
      await page.keyboard.press(key);
    await page.waitForSelector("dialog[open]", { timeout: 5000 });
    if (closing === "close")
      await page.click("dialog[open] .close");
    else
      await page.keyboard.press(closing);
    await page.waitForSelector("dialog[open]", { hidden: true, timeout: 5000 });
    // The dialog's close event, which moves the focus, comes in a task of its own.
    await page.waitForFunction((id) => document.activeElement?.id === id, { timeout: 2000 }, expected)
      .catch(() => {});
    assert.equal(await focused(page), expected, name);
  }
  await type(page, "Edit1", "155");
});

test("the menu bar follows the menubar pattern", async () => {
  const state = () => page.evaluate(() => [document.activeElement?.id,
    [...document.querySelectorAll("[aria-expanded=true]")].map((item) => item.id).join()]);
  // [start, keys, focused, open submenus]
  /** @type {[string, import("puppeteer-core").KeyInput[], string, string][]} */
  const cases = [
    ["Nuevo1", ["ArrowRight"], "Lenguaje1", ""],
    ["Nuevo1", ["ArrowLeft"], "KitCommand", ""],
    ["Lenguaje1", ["End"], "KitCommand", ""],
    ["Ayuda1", ["Home"], "Nuevo1", ""],
    ["Lenguaje1", ["ArrowDown"], "Espaol1", "Lenguaje1"],
    ["Lenguaje1", ["ArrowUp"], "Valencia1", "Lenguaje1"],
    ["Lenguaje1", ["Enter", "ArrowDown", "ArrowDown"], "Italiano1", "Lenguaje1"],
    ["Lenguaje1", ["ArrowDown", "ArrowUp"], "Valencia1", "Lenguaje1"],
    ["Lenguaje1", ["ArrowDown", "End", "ArrowDown"], "Espaol1", "Lenguaje1"],
    ["Ayuda1", ["ArrowDown", "ArrowDown"], "Acercade1", "Ayuda1"],
    ["Lenguaje1", ["ArrowDown", "Escape"], "Lenguaje1", ""],
    ["Lenguaje1", ["ArrowDown", "ArrowRight"], "SobreBrixo1", "Ayuda1"],
    ["Ayuda1", ["ArrowDown", "ArrowLeft"], "Espaol1", "Lenguaje1"],
    ["Ayuda1", ["ArrowDown", "ArrowRight"], "KitCommand", ""],
    ["KitCommand", ["ArrowRight"], "Nuevo1", ""],
    ["Lenguaje1", ["ArrowDown", "Tab"], "Edit1", ""],
    ["Ayuda1", ["Tab"], "Edit1", ""],
  ];
  for (const [start, keys, expectedFocus, expectedOpen] of cases) {
    await page.focus(`#${start}`);
    for (const key of keys)
      await page.keyboard.press(key);
    assert.deepEqual(await state(), [expectedFocus, expectedOpen], `${start}: ${keys.join(" ")}`);
    await page.keyboard.press("Escape");
  }
  // One tab stop for the whole bar: the item last focused.
  await page.focus("#Ayuda1");
  assert.deepEqual(await page.$$eval("[role=menubar] [tabindex='0']", (items) => items.map((item) => item.id)),
                   ["Ayuda1"]);
});

test("New puts 0 into the four fields", async () => {
  await page.click("#Nuevo1");
  for (const id of ["Edit1", "Edit2", "Edit3", "Edit4"])
    assert.equal(await value(page, id), "0");
});

test("from 320 px in every language no control covers another and every text fits its box", async () => {
  const longest = "922337203685477,5807";
  for (const width of [320, 360, 375, 390, 414]) {
    await page.setViewport({ width, height: 740, isMobile: true, hasTouch: true });
    for (const language of languages) {
      await command(page, language.id);
      await page.$eval("#Edit4", (field, longestText) => { /** @type {HTMLInputElement} */ (field).value = longestText; }, longest);
      const problems = await page.evaluate(() => {
        const found = [];
        const viewport = document.documentElement.clientWidth;
        if (document.documentElement.scrollWidth > viewport)
          found.push(`the page is ${document.documentElement.scrollWidth} wide`);
        for (const panel of document.querySelectorAll(".client .groupbox")) {
          /** @type {[string, DOMRect][]} */
          const controls = [...panel.children].map((element) => [element.id, element.getBoundingClientRect()]);
          for (const [id, box] of controls) {
            const element = /** @type {HTMLElement} */ (document.getElementById(id));
            if (box.left < 0 || box.right > viewport)
              found.push(`${id} spans ${box.left}..${box.right}`);
            if (element.scrollWidth > element.clientWidth + 1)
              found.push(`${id} needs ${element.scrollWidth} of ${element.clientWidth}`);
          }
          for (const [i, [id, a]] of controls.entries()) {
            for (const [other, b] of controls.slice(i + 1)) {
              const overlap = Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
                              Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;
              if (overlap)
                found.push(`${id} covers ${other}`);
            }
          }
        }
        return found;
      });
      assert.deepEqual(problems, [], `${width} px, ${language.id}`);
    }
  }
  for (const id of ["Edit1", "Edit2", "Edit3", "Edit4", "Button2", "Button3", "Button1", "Nuevo1", "Ayuda1"]) {
    const box = await boxOf(page, id);
    assert.ok(box.height >= 44 && box.width >= 44, `${id} is ${box.width} x ${box.height}`);
  }
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  await command(page, "Espaol1");
  await calculate(page, "155", "3,8", "7");
  assert.equal(await value(page, "Edit4"), "129,4622");
  if (screenshotDir)
    await page.screenshot({ path: join(screenshotDir, "web-360.png"), fullPage: true });
});

test("the browser's text size scales the page at every width", async () => {
  const cdp = await page.createCDPSession();
  for (const width of [360, 1280]) {
    await page.setViewport({ width, height: 800 });
    const sizes = [];
    for (const standard of [16, 32]) {
      await cdp.send("Page.setFontSizes", { fontSizes: { standard } });
      sizes.push(await page.evaluate(() => [
        parseFloat(getComputedStyle(/** @type {HTMLElement} */ (document.getElementById("Edit1"))).fontSize),
        /** @type {HTMLElement} */ (document.getElementById("Edit1")).getBoundingClientRect().height]));
    }
    assert.ok(sizes[1][0] >= 1.9 * sizes[0][0] && sizes[1][1] >= 1.5 * sizes[0][1],
              `${width} px: text and field ${JSON.stringify(sizes)}`);
  }
  await cdp.send("Page.setFontSizes", { fontSizes: { standard: 16 } });
});

test("a phone's action key moves on and calculates; a field holding 0 is selected when tapped", async () => {
  const phone = await watchedPage("es-ES", { width: 390, height: 800, isMobile: true, hasTouch: true });
  await phone.goto(`${origin}/`);
  await ready(phone);
  assert.deepEqual(await phone.$$eval("input", (fields) => fields.map((field) => field.enterKeyHint)),
                   ["next", "next", "go", ""]);
  // [field, typed, focus after the action key]
  const steps = [["Edit1", "155", "Edit2"], ["Edit2", "3,8", "Edit3"], ["Edit3", "7", "Edit3"]];
  for (const [id, input, focusAfter] of steps) {
    await phone.tap(`#${id}`);
    assert.deepEqual(await phone.$eval(`#${id}`, (field) => [/** @type {HTMLInputElement} */ (field).selectionStart,
                                                                /** @type {HTMLInputElement} */ (field).selectionEnd]), [0, 1],
                     `${id}: the 0 is selected`);
    await phone.keyboard.type(input);
    assert.equal(await value(phone, id), input);
    await phone.keyboard.press("Enter");
    assert.equal(await focused(phone), focusAfter);
  }
  assert.equal(await value(phone, "Edit4"), "129,4622");
  await phone.close();
  // A hardware Enter calculates nothing, as on the desktop.
  await page.setViewport({ width: 857, height: 600 });
  await page.reload();
  await ready(page);
  await type(page, "Edit1", "155");
  await type(page, "Edit2", "3,8");
  await type(page, "Edit3", "7");
  await page.keyboard.press("Enter");
  assert.equal(await value(page, "Edit4"), "0");
});

test("Swiss locales group with U+2019 as the desktop does, and with the apostrophe their keyboards type", async () => {
  // [browser locale, turns, result]
  const cases = [
    ["de-CH", "1\u2019000", "31.4"],
    ["it-CH", "1\u2019000", "31.4"],
    ["de-CH", "1'000", "31.4"],
    ["it-CH", "1'000'000", "31400"],
    ["de-CH", "1000", "31.4"],
    ["de-DE", "1.000", "31,4"],
  ];
  for (const [locale, turns, expected] of cases) {
    const swiss = await watchedPage(locale, { width: 857, height: 600 });
    await swiss.goto(`${origin}/`);
    await ready(swiss);
    await calculate(swiss, turns, "1", "1");
    assert.equal(await value(swiss, "Edit4"), expected, `${locale}: ${turns}`);
    await swiss.close();
  }
});

test("axe-core finds nothing in any state at 360 and 1280 px, nor with more contrast", async () => {
  const audited = await browser.newPage();
  await audited.setBypassCSP(true);
  const auditedMedia = await audited.createCDPSession();
  await browseUnder(audited, "es-ES");
  const states = {
    main: async () => {},
    "language menu open": async () => {
      await audited.focus(`#${pageIds.languageMenu}`);
      await audited.keyboard.press("ArrowDown");
    },
    "help open": () => command(audited, "SobreBrixo1"),
    "about open": () => command(audited, "Acercade1"),
    "error alert": async () => {
      await audited.$eval("#Edit1", (field) => { /** @type {HTMLInputElement} */ (field).value = "x"; });
      await command(audited, "Button2");
    },
  };
  /** @type {string[]} */
  const audits = [];
  /** @type {[number, string][]} */
  const auditedWidths = [[360, "no-preference"], [1280, "no-preference"], [360, "more"], [1280, "more"]];
  for (const [width, contrast] of auditedWidths) {
    await audited.setViewport({ width, height: 800, isMobile: width < 857, hasTouch: width < 857 });
    await auditedMedia.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-contrast", value: contrast }] });
    for (const [state, enter] of Object.entries(states)) {
      await audited.goto(`${origin}/`);
      await ready(audited);
      await audited.addScriptTag({ content: axeSource });
      await enter();
      const violations = await audited.evaluate(async () => (await /** @type {AxeWindow} */ (/** @type {unknown} */ (window)).axe.run(document)).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`));
      audits.push(...violations.map((violation) => `${width} px, ${contrast}, ${state}: ${violation}`));
    }
  }
  assert.deepEqual(audits, []);
  await audited.close();
});

test("forced colours keep the fields and the result framed", async () => {
  const media = await page.createCDPSession();
  await media.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
  for (const id of ["Edit1", "Edit4", "Button2"]) {
    const border = await page.$eval(`#${id}`, (element) => getComputedStyle(element).borderTopStyle);
    assert.equal(border, "solid", id);
  }
  await media.send("Emulation.setEmulatedMedia", { features: [] });
});

test("the manifest names its id and language, and its maskable icon keeps to the safe zone", async () => {
  const manifest = JSON.parse(readFileSync(join(siteDir, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.id, "./");
  assert.equal(manifest.lang, "es");
  const maskable = manifest.icons.filter((/** @type {{ purpose?: string }} */ icon) => icon.purpose === "maskable");
  assert.equal(maskable.length, 1);
  // Outside the circle of 40 % of the size round the centre, one colour only.
  const outside = await page.evaluate(async (src) => {
    const image = new Image();
    image.src = src;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext("2d"));
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    const centre = image.width / 2;
    for (let y = 0; y < image.height; ++y)
      for (let x = 0; x < image.width; ++x)
        if (Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > 0.4 * image.width)
          colours.add(pixels.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 4).join());
    return /** @type {[number, string[]]} */ ([image.width, [...colours]]);
  }, maskable[0].src);
  assert.equal(outside[0], 512);
  assert.equal(outside[1].length, 1, `colours outside the safe zone: ${outside[1].slice(0, 5).join(" | ")}`);
});

test("the page can be installed to a home screen", async () => {
  await serviceWorkerReady(page);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
});

// A copy of the site on a host of its own, its files a year old as on a real
// host; deploy(mark) changes one file and rebuilds sw.js as the build does.
async function deployedSite() {
  const dir = mkdtempSync(join(tmpdir(), "brixo-site-"));
  cpSync(siteDir, dir, { recursive: true });
  const yearAgo = new Date(Date.now() - 365 * 24 * 3600 * 1000);
  for (const file of readdirSync(dir))
    utimesSync(join(dir, file), yearAgo, yearAgo);
  const host = await serve(dir);
  return {
    origin: originOf(host),
    /** @param {string} mark */
    deploy(mark) {
      appendFileSync(join(dir, "brixo.css"), `:root { --deployment: "${mark}"; }\n`);
      const files = [...readFileSync(join(dir, "sw.js"), "utf8").matchAll(/"\.\/([^"]+)"/g)]
        .map((match) => join(dir, match[1]));
      execFileSync(process.env.BRIXO_CMAKE || "cmake", [
        "-D", `TEMPLATE=${serviceWorkerTemplate}`, "-D", `OUTPUT=${join(dir, "sw.js")}`,
        "-D", `SITE_DIR=${dir}`, "-D", `FILES=${files.join(";")}`,
        "-P", serviceWorkerScript]);
    },
    close() {
      host.close();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}
/**
 * @param {Page} tab
 */
const deploymentOf = (tab) => tab.evaluate(
  () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim());
/**
 * @param {Page} tab
 */
const checkForUpdate = (tab) => tab.evaluate(
  () => navigator.serviceWorker.getRegistration().then((registration) => registration?.update()));

const phoneWidths = [320, 360, 375, 390, 414];
/**
 * @param {number} width
 * @param {number} height
 */
const touch = (width, height) => ({ width, height, isMobile: true, hasTouch: true });

test("every menu opens on screen from 320 to 414 px in every language", async () => {
  const phone = await watchedPage("es-ES", touch(320, 740));
  await phone.goto(`${origin}/`);
  await ready(phone);
  const problems = [];
  for (const width of phoneWidths) {
    await phone.setViewport(touch(width, 740));
    for (const language of languages) {
      await command(phone, language.id);
      for (const menu of [pageIds.languageMenu, pageIds.helpMenu]) {
        await phone.tap(`#${menu}`);
        // Each item wholly on screen and the topmost element at its centre.
        problems.push(...await phone.evaluate((id) => {
          const found = [];
          const opener = /** @type {HTMLElement} */ (document.getElementById(id));
          const submenu = /** @type {HTMLElement} */ (document.getElementById(opener.getAttribute("aria-controls") ?? ""));
          if (submenu.hidden)
            found.push(`${id} did not open`);
          for (const item of submenu.querySelectorAll("[role=menuitem]")) {
            const box = item.getBoundingClientRect();
            if (box.left < 0 || box.right > innerWidth || box.top < 0 || box.bottom > innerHeight || box.width < 44)
              found.push(`${item.id} lies at ${box.left}..${box.right} x ${box.top}..${box.bottom}`);
            else if (document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) !== item)
              found.push(`${item.id} is covered`);
          }
          return found;
        }, menu).then((found) => found.map((problem) => `${width} px, ${language.id}: ${problem}`)));
        await phone.tap(`#${menu}`);
      }
    }
  }
  await command(phone, "Espaol1");
  await phone.close();
  assert.deepEqual(problems, []);
});

test("a touch screen gets touch-sized controls at wide sizes too", async () => {
  for (const [width, height] of [[896, 414], [1024, 768]]) {
    const tablet = await watchedPage("es-ES", touch(width, height));
    await tablet.goto(`${origin}/`);
    await ready(tablet);
    const small = [];
    /** @param {string[]} ids */
    const measure = async (ids) => {
      for (const id of ids) {
        const box = await boxOf(tablet, id);
        if (box.width < 44 || box.height < 44)
          small.push(`${width} x ${height}: ${id} is ${box.width} x ${box.height}`);
      }
    };
    await measure([pageIds.turnsField, pageIds.resultField, pageIds.resultButton, pageIds.exampleResultButton,
                   pageIds.webButton, pageIds.newCommand, pageIds.languageMenu, pageIds.helpMenu]);
    await tablet.tap(`#${pageIds.helpMenu}`);
    await measure([pageIds.helpCommand, pageIds.aboutCommand]);
    await command(tablet, pageIds.helpCommand);
    const close = await tablet.$eval(`#${pageIds.helpWindow} .close`, (button) => button.getBoundingClientRect().toJSON());
    if (close.width < 44 || close.height < 44)
      small.push(`${width} x ${height}: the close button is ${close.width} x ${close.height}`);
    const textSize = await tablet.$eval("body", (body) => parseFloat(getComputedStyle(body).fontSize));
    assert.ok(textSize >= 16, `${width} x ${height}: text of ${textSize} px`);
    assert.deepEqual(small, []);
    await tablet.close();
  }
});

test("in forced colours a highlighted menu item's text is painted, light and dark", async () => {
  const media = await page.createCDPSession();
  const decoder = await browser.newPage();
  await page.bringToFront();
  // How far apart the darkest and lightest pixels of the item's text box lie.
  /** @param {string} id */
  const spreadOf = (id) => page.evaluate(async (itemId) => {
    const range = document.createRange();
    range.selectNodeContents(/** @type {HTMLElement} */ (document.getElementById(itemId)));
    const box = range.getBoundingClientRect();
    return [box.x, box.y, box.width, box.height];
  }, id).then(async ([x, y, width, height]) => {
    const png = await page.screenshot({ clip: { x, y, width, height }, encoding: "base64" });
    // Decoded on a blank page: the page's own policy refuses data: images.
    return decoder.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext("2d"));
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      let lightest = 0;
      let darkest = 765;
      for (let at = 0; at < pixels.length; at += 4) {
        const sum = pixels[at] + pixels[at + 1] + pixels[at + 2];
        lightest = Math.max(lightest, sum);
        darkest = Math.min(darkest, sum);
      }
      return lightest - darkest;
    }, png);
  });
  try {
    for (const scheme of ["light", "dark"]) {
      await media.send("Emulation.setEmulatedMedia", { features: [
        { name: "forced-colors", value: "active" }, { name: "prefers-color-scheme", value: scheme }] });
      await page.focus(`#${pageIds.helpMenu}`);
      await page.keyboard.press("ArrowDown");
      assert.equal(await focused(page), pageIds.helpCommand);
      // The open bar item and the item under the keyboard.
      for (const id of [pageIds.helpMenu, pageIds.helpCommand])
        assert.ok(await spreadOf(id) > 300, `${scheme}: ${id}'s text is not painted`);
      await page.keyboard.press("Escape");
      await page.keyboard.press("Escape");
    }
  } finally {
    await media.send("Emulation.setEmulatedMedia", { features: [] });
    await decoder.close();
  }
});

test("a field takes at most 32,767 characters, typed or pasted, and a 5 MB paste still calculates", async () => {
  await page.focus(`#${pageIds.turnsField}`);
  await page.$eval(`#${pageIds.turnsField}`, (field) => /** @type {HTMLInputElement} */ (field).select());
  // Text inserted as a paste or an input method inserts it.
  await page.keyboard.sendCharacter("1".repeat(5 * 1024 * 1024));
  assert.equal((await value(page, pageIds.turnsField)).length, 32767);
  for (const id of [pageIds.ratioField, pageIds.diameterField, pageIds.resultField, pageIds.helpText, pageIds.creditsText])
    assert.equal(await page.$eval(`#${id}`, (field) => /** @type {HTMLInputElement} */ (field).maxLength), 32767, id);
  await page.click(`#${pageIds.resultButton}`);
  await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
  assert.equal(await text(page, "ErrorReportMessage"), "Invalid variant type conversion.");
  await page.click("#ErrorReportOk");
  await type(page, pageIds.turnsField, "155");
});

// The words of the texts inside the elements a selector finds that are drawn
// across two lines (their characters' boxes lie on more than one line) though
// they would fit on one line of their box: a word wider than the whole line
// can only be broken.
/** @type {(target: Page, selector: string) => Promise<string[]>} */
const wordsSplit = (target, selector) => target.evaluate((query) => {
  /** @type {string[]} */
  const found = [];
  const measure = /** @type {CanvasRenderingContext2D} */ (document.createElement("canvas").getContext("2d"));
  for (const element of document.querySelectorAll(query)) {
    if (element.getClientRects().length === 0)
      continue;
    const texts = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    for (let node = /** @type {Text | null} */ (texts.nextNode()); node;
         node = /** @type {Text | null} */ (texts.nextNode())) {
      const box = /** @type {HTMLElement} */ (node.parentElement);
      const style = getComputedStyle(box);
      const line = box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      measure.font = style.font;
      for (const match of node.data.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const lines = new Set([...range.getClientRects()].map((rect) => Math.round(rect.top)));
        if (lines.size > 1 && measure.measureText(match[0]).width <= line)
          found.push(`${element.id || element.getAttribute("for") || element.tagName}: ${match[0]}`);
      }
    }
  }
  return found;
}, selector);

// The words broken across lines, by width and language, in the captions a
// selector finds, at 200 % text from 320 to 414 px; `open` shows them first.
/**
 * @param {string} selector
 * @param {(phone: Page) => Promise<void>} [open]
 */
async function wordsSplitAt200(selector, open = async () => {}) {
  const phone = await watchedPage("es-ES", touch(320, 740));
  await phone.goto(`${origin}/`);
  await ready(phone);
  const cdp = await phone.createCDPSession();
  await cdp.send("Page.setFontSizes", { fontSizes: { standard: 32 } });
  await open(phone);
  /** @type {string[]} */
  const broken = [];
  for (const width of [320, 360, 414]) {
    await phone.setViewport(touch(width, 740));
    for (const language of languages) {
      await command(phone, language.id);
      const found = await wordsSplit(phone, selector);
      broken.push(...found.map((word) => `${width} px, ${language.id}: ${word}`));
    }
  }
  await command(phone, "Espaol1");
  await phone.close();
  return broken;
}

test("at 200 % text from 320 to 414 px no caption breaks inside a word, in any language", async () => {
  assert.deepEqual(await wordsSplitAt200(".client .groupbox > :not(input), .client legend, .client button"), []);
});

test("at 200 % text from 320 to 414 px no word of the kit's headings, labels and buttons breaks, in any language", async () => {
  const broken = await wordsSplitAt200("#KitWindow :is(h2, h3, h4, label, button, .button, output, .kit-note)", async (phone) => {
    await phone.click("#KitCommand");
    await phone.waitForSelector("#KitWindow[open]", { timeout: 10000 });
  });
  assert.deepEqual(broken, []);
});

// The kit's selects that show less than their widest choice: narrower than
// they would be on their own, yet not filling their line.
/** @type {(target: Page) => Promise<string[]>} */
const selectsCut = (target) => target.evaluate(() => {
  /** @type {string[]} */
  const cut = [];
  for (const select of document.querySelectorAll("#KitWindow select")) {
    if (select.getClientRects().length === 0)
      continue;
    const own = /** @type {HTMLSelectElement} */ (select.cloneNode(true));
    own.style.cssText = "position: absolute; width: auto; flex: none; visibility: hidden";
    /** @type {HTMLElement} */ (select.parentElement).append(own);
    const wanted = own.getBoundingClientRect().width;
    own.remove();
    const row = /** @type {HTMLElement} */ (select.parentElement);
    const line = row.clientWidth - parseFloat(getComputedStyle(row).paddingLeft) - parseFloat(getComputedStyle(row).paddingRight);
    const width = select.getBoundingClientRect().width;
    if (width + 0.5 < wanted && width + 0.5 < line)
      cut.push(`${select.id}: ${Math.round(width)} of ${Math.round(wanted)} px`);
  }
  return cut;
});

test("from 320 to 414 px, at 100 and 200 % text, the kit's selects show their widest choice, in any language", async () => {
  const phone = await watchedPage("es-ES", touch(320, 740));
  await phone.goto(`${origin}/`);
  await ready(phone);
  await phone.click("#KitCommand");
  await phone.waitForSelector("#KitWindow[open]", { timeout: 10000 });
  const cdp = await phone.createCDPSession();
  /** @type {string[]} */
  const cut = [];
  for (const size of [16, 32]) {
    await cdp.send("Page.setFontSizes", { fontSizes: { standard: size } });
    for (const width of [320, 360, 414]) {
      await phone.setViewport(touch(width, 740));
      for (const language of languages) {
        await command(phone, language.id);
        cut.push(...(await selectsCut(phone)).map((select) => `${size} px text, ${width} px, ${language.id}: ${select}`));
      }
    }
  }
  await command(phone, "Espaol1");
  await phone.close();
  assert.deepEqual(cut, []);
});

test("on a touch screen help and about take the focus on their close button, their title in view", async () => {
  const phone = await watchedPage("es-ES", touch(740, 360));
  await phone.goto(`${origin}/`);
  await ready(phone);
  for (const [commandId, windowId] of [[pageIds.helpCommand, pageIds.helpWindow],
                                       [pageIds.aboutCommand, pageIds.aboutWindow]]) {
    await command(phone, commandId);
    await phone.waitForSelector(`#${windowId}[open]`);
    assert.equal(await phone.evaluate(() => document.activeElement?.className), "close", windowId);
    const title = await boxOf(phone, `${windowId}Title`);
    assert.ok(title.top >= 0 && title.bottom <= 360, `${windowId}'s title lies at ${title.top}..${title.bottom}`);
    await phone.keyboard.press("Escape");
  }
  await phone.close();
});

test("on a phone the keyboard visits the fields, buttons and web link in the order they are drawn", async () => {
  const phone = await watchedPage("es-ES", touch(320, 800));
  await phone.goto(`${origin}/`);
  await ready(phone);
  const cdp = await phone.createCDPSession();
  const tabStops = [pageIds.turnsField, pageIds.ratioField, pageIds.diameterField, pageIds.resultField,
                    pageIds.resultButton, pageIds.webButton, pageIds.exampleResultButton];
  // [width, text size]: two columns, and at 200 % on the narrowest each label over its field.
  const cases = [[320, 16], [390, 16], [414, 16], [320, 32], [360, 32]];
  for (const [width, textSize] of cases) {
    await phone.setViewport(touch(width, 800));
    await cdp.send("Page.setFontSizes", { fontSizes: { standard: textSize } });
    await phone.focus(`#${pageIds.turnsField}`);
    /** @type {[string | undefined, number, number][]} */
    const visits = [];
    for (let step = 0; step < tabStops.length; ++step) {
      visits.push(await phone.evaluate(() => {
        const box = /** @type {Element} */ (document.activeElement).getBoundingClientRect();
        return /** @type {[string | undefined, number, number]} */ (
          [document.activeElement?.id, Math.round(box.top + scrollY), Math.round(box.left)]);
      }));
      await phone.keyboard.press("Tab");
    }
    const name = `${width} px, text at ${textSize} px: ${JSON.stringify(visits)}`;
    assert.deepEqual(visits.map(([id]) => id).sort(), [...tabStops].sort(), name);
    // Each stop lies below the one before, or on its line to its right.
    for (let at = 1; at < visits.length; ++at) {
      const [, top, left] = visits[at];
      const [, previousTop, previousLeft] = visits[at - 1];
      assert.ok(top > previousTop || (top === previousTop && left > previousLeft), name);
    }
  }
  await phone.close();
});

test("a module that does not load is reported in the language last chosen, saying what to do", async () => {
  // [language stored on the device, the file that does not load, the report]
  /** @type {[string | null, string, string][]} */
  const cases = [
    [null, "/brixo_web.js", "No se ha podido cargar la calculadora. Compruebe la conexión y recargue la página."],
    ["1", "/brixo_web.js", "The calculator could not be loaded. Check the connection and reload the page."],
    ["1", "/brixo_web.wasm", "The calculator could not be loaded. Check the connection and reload the page."],
  ];
  for (const [stored, missing, report] of cases) {
    const context = await browser.createBrowserContext();
    const failing = await context.newPage();
    await failing.setRequestInterception(true);
    failing.on("request", (request) => (request.url().endsWith(missing)
      ? request.respond({ status: 404, body: "" }) : request.continue()));
    if (stored !== null)
      await failing.evaluateOnNewDocument((language) => localStorage.setItem("brixo.language", language), stored);
    await failing.goto(`${origin}/`);
    await failing.waitForSelector("#ErrorReport[open]", { timeout: 20000 });
    assert.equal(await text(failing, "ErrorReportMessage"), report);
    // The kit needs the calculation too, and says so when pressed.
    await failing.click("#ErrorReportOk");
    await failing.waitForSelector("#ErrorReport:not([open])", { timeout: 5000 });
    await failing.click("#KitCommand");
    await failing.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
    assert.equal(await text(failing, "ErrorReportMessage"), report, "the kit pressed without the calculation");
    await context.close();
  }
});

test("a deployment reaches the user within two loads, or is offered once something is typed", async () => {
  const site = await deployedSite();
  const updated = await watchedPage("es-ES", { width: 857, height: 600 });
  let loads = 0;
  updated.on("load", () => ++loads);
  try {
    await updated.goto(`${site.origin}/`);
    await ready(updated);
    await serviceWorkerReady(updated);
    await updated.reload();
    await ready(updated);
    assert.equal(await deploymentOf(updated), "");

    site.deploy("2");
    loads = 0;
    await updated.reload();
    await updated.waitForFunction(
      () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim() === "\"2\"",
      { timeout: 20000 });
    assert.ok(loads <= 2, `the change showed after ${loads} loads`);
    await ready(updated);

    await type(updated, "Edit1", "155");
    site.deploy("3");
    await checkForUpdate(updated);
    await updated.waitForSelector("#Update:not([hidden])", { timeout: 20000 });
    assert.equal(await text(updated, "UpdateText"), "Hay una versión nueva de Brixo.");
    assert.equal(await value(updated, "Edit1"), "155", "nothing typed is lost to an update unasked");
    await Promise.all([updated.waitForNavigation(), updated.click("#UpdateReload")]);
    await ready(updated);
    assert.equal(await deploymentOf(updated), "\"3\"");
  } finally {
    await updated.close();
    site.close();
  }
});

test("across an update taken in another tab: the offer in view and read out, its Reload working, the language kept", async () => {
  const site = await deployedSite();
  const working = await watchedPage("es-ES", { width: 360, height: 640, isMobile: true, hasTouch: true });
  let idle = null;
  try {
    await working.goto(`${site.origin}/`);
    await ready(working);
    assert.equal(await text(working, pageIds.resultButton), "Resultado", "a first visit starts in Spanish");
    await serviceWorkerReady(working);
    await working.reload();
    await ready(working);
    await command(working, "English1");
    await type(working, pageIds.turnsField, "155");

    idle = await watchedPage("es-ES", { width: 360, height: 640, isMobile: true, hasTouch: true });
    await idle.goto(`${site.origin}/`);
    await ready(idle);
    assert.equal(await text(idle, pageIds.resultButton), "Result", "the chosen language is kept on the device");
    site.deploy("2");
    // The idle tab, with nothing to lose, takes the update and reloads.
    await checkForUpdate(idle);
    await idle.waitForFunction(
      () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim() === "\"2\"",
      { timeout: 20000 });
    await ready(idle);
    assert.equal(await text(idle, pageIds.resultButton), "Result");

    await working.bringToFront();
    await working.waitForSelector("#Update:not([hidden])", { timeout: 20000 });
    assert.equal(await value(working, pageIds.turnsField), "155");
    const offer = await boxOf(working, "Update");
    const viewport = await working.evaluate(() => [innerWidth, innerHeight]);
    assert.ok(offer.top >= 0 && offer.bottom <= viewport[1] && offer.left >= 0 && offer.right <= viewport[0],
              `the offer lies at ${JSON.stringify(offer)} on a ${viewport.join(" x ")} screen`);
    assert.equal(await text(working, "Announcement"), "A new version of Brixo is ready.");
    await Promise.all([working.waitForNavigation({ timeout: 10000 }), working.click("#UpdateReload")]);
    await ready(working);
    assert.equal(await deploymentOf(working), "\"2\"");
    assert.equal(await text(working, pageIds.resultButton), "Result");
  } finally {
    await working.close();
    await idle?.close();
    site.close();
  }
});

test("a first visit's service worker asks the host only for what the page did not load, and once", async () => {
  const files = [...readFileSync(join(siteDir, "sw.js"), "utf8").matchAll(/\["\.(\/[^"]*)", "/g)]
    .map((match) => match[1]);
  // The site's root has two names: the worker keeps what the page loaded under either.
  for (const entry of ["/", "/index.html"]) {
    // Files copied just now, as from a deployment a moment ago: the browser
    // holds them fresh for well under a second, so a worker that does not
    // take the HTTP cache's own copy asks the host again.
    const dir = mkdtempSync(join(tmpdir(), "brixo-site-"));
    cpSync(siteDir, dir, { recursive: true });
    const host = await serve(dir);
    const context = await browser.createBrowserContext();
    const visitor = await watchedPage("es-ES", { width: 857, height: 600 }, context);
    try {
      await visitor.goto(`${originOf(host)}${entry}`);
      await ready(visitor);
      await serviceWorkerReady(visitor);
      const stored = await visitor.evaluate(async () => {
        const names = await caches.keys();
        return names.length === 1 ? (await (await caches.open(names[0])).keys()).map((request) => request.url)
          .filter((url) => !url.includes("/sw.js?")) : [];
      });
      assert.equal(stored.length, files.length, `${entry}: the service worker stored every file`);
      const loadedByPage = new Set(host.requests.filter(([, by]) => by !== "empty").map(([path]) => path));
      const askedByWorker = host.requests.filter(([, by]) => by === "empty").map(([path]) => path);
      assert.deepEqual(askedByWorker.filter((path, at) => loadedByPage.has(path) || askedByWorker.indexOf(path) !== at),
                       [], `${entry}: the worker asked again for ${askedByWorker.join(" ")}`);
      // The page loads neither the logo nor the large icon: the worker asks for them.
      for (const path of ["/logo.jpg", "/icon-512.png"])
        assert.ok(askedByWorker.includes(path), `${entry}: ${path}`);
    } finally {
      await context.close();
      host.close();
      rmSync(dir, { recursive: true, force: true });
    }
  }
});

// The angler's kit at 360 px, under en-US: reels, calibration, spots, casts,
// and the data's way out and back in. The tests build on each other's data.
// A tab of its own, opened by the first of these tests and closed by the last,
// so that the main tab is in front for the tests before and after them.
// The kit's page, opened by the first of the kit's tests.
/** @type {Page} */
let kitPage = /** @type {never} */ (null);
const downloads = mkdtempSync(join(tmpdir(), "brixo-downloads-"));
after(() => rmSync(downloads, { recursive: true, force: true }));
// The answer file's line for a reel calibrated on two casts.
const calibratedCase = /** @type {string[]} */ (readFileSync(join(sourceDir, "tests/spool/spool_cases.tsv"), "utf8").split("\n")
  .map((line) => line.split("\t"))
  .find((fields) => fields[0] === "C" && fields[1] === "estimate" && fields[8] === "68.85:60 105:90" && fields[9] === ""));
const [, , calibratedTurns, calibratedRatio, calibratedDiameter] = calibratedCase;
const calibrationCasts = calibratedCase[8].split(" ").map((cast) => /** @type {[string, string]} */ (cast.split(":")));
// Its last two columns: the estimate and its band.
const [calibratedEstimate, calibratedBand] = calibratedCase.slice(-2);

/**
 * @param {Page} [target]
 */
async function openKit(target) {
  target ??= kitPage;
  await target.click("#KitCommand");
  await target.waitForSelector("#KitWindow[open]", { timeout: 10000 });
}
/**
 * @param {Page} [target]
 */
async function closeKit(target) {
  target ??= kitPage;
  await target.click("#KitWindow .close");
  await target.waitForSelector("#KitWindow:not([open])", { timeout: 5000 });
}
/**
 * @param {Page} target
 * @param {string} id
 */
const listed = (target, id) => target.$$eval(`#${id} li span`, (items) => items.map((item) => item.textContent));
/**
 * @param {string} turns
 */
async function result(turns) {
  await type(kitPage, "Edit1", turns);
  await kitPage.click("#Button2");
}
/**
 * @param {string} turns
 * @param {string} length
 * @param {string} [method]
 */
async function measured(turns, length, method = "tape") {
  await closeKit();
  await result(turns);
  await openKit();
  const count = await kitPage.$$eval("#KitCalibrations li", (items) => items.length);
  await type(kitPage, "KitCastLength", length);
  await kitPage.select("#KitCastMethod", method);
  await kitPage.click("#KitAddCast");
  await kitPage.waitForFunction((before) => document.querySelectorAll("#KitCalibrations li").length > before,
                                { timeout: 5000 }, count);
}
async function closeErrorReport() {
  await kitPage.keyboard.press("Enter");
  await kitPage.waitForSelector("#ErrorReport:not([open])", { timeout: 5000 });
}
// Each state in the ordinary colours, with more contrast and in forced colours:
// [mode, the media feature emulated, its value].
const auditedModes = [["", "prefers-contrast", "no-preference"], [", more contrast", "prefers-contrast", "more"],
                      [", forced colours", "forced-colors", "active"]];
/**
 * @param {string} state
 * @param {Page} [target]  the page audited: the kit's own unless given
 */
async function auditKit(state, target = kitPage) {
  await target.addScriptTag({ content: axeSource });
  const media = await target.createCDPSession();
  const audits = [];
  try {
    for (const [mode, name, setting] of auditedModes) {
      await media.send("Emulation.setEmulatedMedia", { features: [{ name, value: setting }] });
      assert.ok(await target.evaluate((query) => matchMedia(query).matches, `(${name}: ${setting})`), `${state}${mode}`);
      const violations = await target.evaluate(async () => (await /** @type {AxeWindow} */ (/** @type {unknown} */ (window)).axe.run(document)).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`));
      audits.push(...violations.map((violation) => `${state}${mode}: ${violation}`));
    }
  } finally {
    await media.send("Emulation.setEmulatedMedia", { features: [] });
    await media.detach();
  }
  return audits;
}
/** @type {string[]} */
const kitAudits = [];
// The README's pictures of the kit, when the test is given a folder for them:
// the phone's screen with the element scrolled into it.
/**
 * @param {string} name
 * @param {string} id
 * @param {ScrollLogicalPosition} block
 */
async function kitPicture(name, id, block) {
  if (!screenshotDir)
    return;
  await kitPage.$eval(`#${id}`, (element, where) => element.scrollIntoView({ block: where }), block);
  await kitPage.screenshot({ path: join(screenshotDir, name) });
}

// Records when the page declares itself ready, from before its own scripts run.
const watchReady = () => {
  new MutationObserver((_, observer) => {
    if (document.documentElement.dataset.ready) {
      /** @type {{ brixoReadyAt?: number }} */ (/** @type {unknown} */ (window)).brixoReadyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
};
const kitCodeLoaded = () => "brixoKit" in window;

test("the kit's code loads once the page is ready and idle", async () => {
  kitPage = await watchedPage("en-US", touch(360, 740));
  await kitPage.setBypassCSP(true);
  await kitPage.evaluateOnNewDocument(watchReady);
  await kitPage.goto(`${origin}/`);
  await ready(kitPage);
  await kitPage.waitForFunction(kitCodeLoaded, { timeout: 20000 });
  const [asked, readyAt] = await kitPage.evaluate(() => [
    performance.getEntriesByType("resource").find((entry) => new URL(entry.name).pathname.endsWith("/kit.js"))?.startTime,
    /** @type {{ brixoReadyAt?: number }} */ (/** @type {unknown} */ (window)).brixoReadyAt]);
  assert.ok(asked !== undefined && readyAt !== undefined && asked >= readyAt,
            `kit.js asked for at ${asked} ms, the page ready at ${readyAt} ms`);
  await openKit();
  assert.equal(await text(kitPage, "KitTitle"), "Mi equipo");
  kitAudits.push(...await auditKit("kit open, empty"));
});

test("the kit pressed before the calculation has started opens once it has", async () => {
  const context = await browser.createBrowserContext();
  try {
    const early = await watchedPage("es-ES", touch(360, 740), context);
    await early.setRequestInterception(true);
    /** @type {(value?: unknown) => void} */
    let release = () => {};
    const held = new Promise((resolveHeld) => { release = resolveHeld; });
    early.on("request", (request) => (request.url().endsWith("/brixo_web.js")
      ? held.then(() => request.continue()) : request.continue()));
    await early.goto(`${origin}/`, { waitUntil: "domcontentloaded" });
    await early.click("#KitCommand");
    assert.equal(await early.$eval("#Button2", (button) => /** @type {HTMLButtonElement} */ (button).disabled), true, "pressed before the start");
    release();
    await early.waitForSelector("#KitWindow[open]", { timeout: 20000 });
  } finally {
    await context.close();
  }
});

test("the kit pressed while its code loads opens once it has; code that did not load is said when pressed, in the page's language", async () => {
  // [case, the language stored on the device, kit.js's answer to each request
  // (the last one repeated), the kit's title or the report the press gives]
  /** @type {[string, string | null, ("held" | "missing" | "served")[], { title?: string, report?: string }][]} */
  const cases = [
    ["pressed while the idle load is under way", null, ["held"], { title: "Mi equipo" }],
    ["missing when idle and when pressed", "1", ["missing"],
     { report: "My kit could not be loaded. Check the connection and reload the page." }],
    ["missing when idle, served when pressed", "5", ["missing", "served"], { title: "Meine Ausrüstung" }],
  ];
  for (const [name, stored, answers, expected] of cases) {
    const context = await browser.createBrowserContext();
    try {
      const visit = await context.newPage();
      await visit.setViewport(touch(360, 740));
      // The requests reach the host, where they are held or answered, not the service worker's cache.
      await visit.setBypassServiceWorker(true);
      await visit.setRequestInterception(true);
      if (stored !== null)
        await visit.evaluateOnNewDocument((language) => localStorage.setItem("brixo.language", language), stored);
      /** @type {() => void} */
      let release = () => {};
      const held = new Promise((resolveHeld) => { release = () => resolveHeld(undefined); });
      /** @type {() => void} */
      let firstAsked = () => {};
      const firstAsk = new Promise((resolveAsked) => { firstAsked = () => resolveAsked(undefined); });
      let asked = 0;
      visit.on("request", (request) => {
        if (!new URL(request.url()).pathname.endsWith("/kit.js"))
          return void request.continue();
        const answer = answers[Math.min(asked++, answers.length - 1)];
        firstAsked();
        if (answer === "held")
          held.then(() => request.continue());
        else if (answer === "missing")
          request.respond({ status: 404, body: "" });
        else
          request.continue();
      });
      await visit.goto(`${origin}/`);
      await ready(visit);
      await firstAsk;
      if (answers[0] === "missing") {
        await visit.waitForFunction(() => document.querySelector("script[src^='kit.js']") === null, { timeout: 20000 });
        assert.equal(await visit.$("#ErrorReport[open]"), null, `${name}: told before the kit was pressed`);
      }
      await visit.click("#KitCommand");
      if (answers[0] === "held") {
        assert.equal(await visit.$("#KitWindow[open]"), null, `${name}: open without its code`);
        release();
      }
      if (expected.report) {
        await visit.waitForSelector("#ErrorReport[open]", { timeout: 20000 });
        assert.equal(await text(visit, "ErrorReportMessage"), expected.report, name);
      } else {
        await visit.waitForSelector("#KitWindow[open]", { timeout: 20000 });
        assert.equal(await text(visit, "KitTitle"), expected.title, name);
      }
      assert.equal(asked, answers[0] === "held" ? 1 : 2, `${name}: kit.js asked for`);
    } finally {
      await context.close();
    }
  }
});

test("a reel, a Result and two measured casts give the estimate of the core's answer file", async () => {
  await type(kitPage, "KitReelName", "Feeder 55");
  await type(kitPage, "KitReelRatio", calibratedRatio);
  await type(kitPage, "KitReelDiameter", calibratedDiameter);
  await kitPage.click("#KitNewReel");
  await kitPage.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById("Edit3")).value !== "0", { timeout: 5000 });
  assert.deepEqual([await value(kitPage, "Edit2"), await value(kitPage, "Edit3")], [calibratedRatio, calibratedDiameter]);
  await closeKit();
  await result("50");
  assert.match(await text(kitPage, "KitEstimate"), /^≈ \d+\.\d m ± \d+\.\d · sin calibrar: cifra a carrete lleno/);
  // A cast no spool could give is the core's refusal, translated, and nothing is kept.
  await openKit();
  await type(kitPage, "KitCastLength", "48");
  await kitPage.click("#KitAddCast");
  await kitPage.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
  assert.match(await text(kitPage, "ErrorReportMessage"), /^Ningún carrete da este lance/);
  await closeErrorReport();
  assert.deepEqual(await listed(kitPage, "KitCalibrations"), []);
  for (const [turns, length] of calibrationCasts)
    await measured(turns, length);
  assert.deepEqual(await listed(kitPage, "KitCalibrations"),
                   calibrationCasts.map(([turns, length]) => `${turns} vueltas: ${length} m · cinta o telémetro`));
  kitAudits.push(...await auditKit("kit with a reel and its casts"));
  await kitPicture("web-kit-360.png", "KitCalibrations", "end");
  await closeKit();
  await result(calibratedTurns);
  const expected = `≈ ${calibratedEstimate} m ± ${calibratedBand} · calibrado con 2 lances`;
  assert.equal(await text(kitPage, "KitEstimate"), expected);
  assert.equal(await value(kitPage, "Edit4"), await kitPage.evaluate(
    (turns, ratio, diameter) => createBrixo().then((brixo) => brixo.calculateMeters(turns, ratio, diameter, ".", ",").text),
    calibratedTurns, calibratedRatio, calibratedDiameter), "the design's figure is untouched");
  // Removing a cast takes it out of the fit; measured again, the estimate comes back.
  await openKit();
  await kitPage.click("#KitCalibrations li button");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitCalibrations li").length === 1, { timeout: 5000 });
  assert.match(await text(kitPage, "KitEstimate"), /calibrado con 1 lance$/);
  await measured(...calibrationCasts[0]);
  await closeKit();
  await result(calibratedTurns);
  assert.equal(await text(kitPage, "KitEstimate"), expected);
  // On a phone the panels stand one above the other: the estimate comes right
  // after the Result button, before the web link and the example.
  const [resultButton, line, webLink] = await Promise.all(
    ["Button2", "KitEstimate", "Button1"].map((id) => boxOf(kitPage, id)));
  assert.ok(resultButton.bottom <= line.top && line.bottom <= webLink.top,
            `Result ${resultButton.bottom}, estimate ${line.top}–${line.bottom}, web link ${webLink.top}`);
  kitAudits.push(...await auditKit("the estimate under the result"));
  await kitPicture("web-kit-estimate-360.png", "KitEstimate", "center");
});

// A phone's page in a browser context of its own, its storage empty and its kit open.
/** @param {(angler: Page) => Promise<void>} body */
async function ownKit(body) {
  const context = await browser.createBrowserContext();
  try {
    const angler = await watchedPage("en-US", touch(360, 740), context);
    await angler.setBypassCSP(true);
    await angler.goto(`${origin}/`);
    await ready(angler);
    await openKit(angler);
    await body(angler);
  } finally {
    await context.close();
  }
}

test("which diameter: said under the kit's diameter field, and read with it, in every language", async () => {
  await ownKit(async (angler) => {
    /** @type {string[]} */
    const hints = [];
    for (const language of languages) {
      await command(angler, language.id);
      hints.push(await angler.$eval("#KitReelDiameter", (field) =>
        document.getElementById(field.getAttribute("aria-describedby") ?? "")?.textContent ?? ""));
    }
    assert.equal(new Set(hints.filter((hint) => hint.length > 40 && !hint.includes("{"))).size, languages.length,
                 hints.join("\n"));
    assert.match(hints[1], /^Where the line sits when the spool is full\. A catalogue's spool diameter is the rim's/);
  });
});

// The answer file's estimate and band by turns for that reel, with a fill gap
// and casts as given and nothing else: the chart's curve and catalogue line.
/** @type {(fillGap: string, casts: string) => Map<string, string[]>} */
const answersFor = (fillGap, casts) => new Map(readFileSync(join(sourceDir, "tests/spool/spool_cases.tsv"), "utf8")
  .split("\n").map((line) => line.split("\t"))
  .filter((fields) => fields[0] === "C" && fields[1] === "estimate" && fields[3] === calibratedRatio &&
    fields[4] === calibratedDiameter && fields[5] === fillGap && fields[8] === casts &&
    [6, 7, 9, 10, 11, 12].every((column) => fields[column] === ""))
  .map((fields) => [fields[2], fields.slice(13)]));
const chartSeries = ["chartCatalogue", "chartEstimate", "chartBand", "chartMeasured", "chartThisCast"];

test("the calibration chart: the core's figures in its table, redrawn with each measured cast, kept apart in forced colours", async () => {
  await ownKit(async (angler) => {
    await type(angler, "KitReelName", "Feeder 55");
    await type(angler, "KitReelRatio", calibratedRatio);
    await type(angler, "KitReelDiameter", calibratedDiameter);
    await angler.click("#KitNewReel");
    await angler.waitForFunction(
      () => /** @type {HTMLInputElement} */ (document.getElementById("Edit3")).value !== "0", { timeout: 5000 });
    const figures = () => angler.$$eval("#KitChartFigures tbody tr", (rows) => rows.map(
      (row) => ({ kind: row.className.replace("kit-chart-row-", ""),
                  cells: [.../** @type {HTMLTableRowElement} */ (row).cells].map((cell) => cell.textContent ?? "") })));
    const marks = (/** @type {string} */ kind) =>
      angler.$$eval(`#KitChartPicture .kit-chart-${kind}`, (found) => found.length);
    const resultAt = async (/** @type {string} */ turns) => {
      await closeKit(angler);
      await type(angler, "Edit1", turns);
      await angler.click("#Button2");
      await openKit(angler);
    };
    await resultAt(calibratedTurns);
    const uncalibrated = (await figures()).filter((row) => row.kind === "chartCurve");
    // Uncalibrated and with no fill gap, the estimate is the catalogue's figure.
    assert.deepEqual(uncalibrated.map(({ cells }) => cells[4]), uncalibrated.map(({ cells }) => cells[3]));
    assert.deepEqual([await marks("chartMeasured"), await marks("chartThisCast")], [0, 1]);
    for (const [index, [turns, length]] of calibrationCasts.entries()) {
      await resultAt(turns);
      await type(angler, "KitCastLength", length);
      await angler.click("#KitAddCast");
      await angler.waitForFunction((count) => document.querySelectorAll("#KitChartPicture .kit-chart-chartMeasured")
        .length === count, { timeout: 5000 }, index + 1);
    }
    await resultAt(calibratedTurns);
    const rows = await figures();
    const curve = rows.filter((row) => row.kind === "chartCurve");
    assert.deepEqual(curve.map(({ cells }) => cells[1]), ["0", "25", "50", "75", "100", "125", "150", "175"]);
    const calibrated = answersFor("", calibrationCasts.map((cast) => cast.join(":")).join(" "));
    const catalogue = answersFor("0", "");
    assert.deepEqual(curve.map(({ cells }) => cells.slice(3)),
                     curve.map(({ cells }) => [catalogue.get(cells[1])?.[0], ...calibrated.get(cells[1]) ?? []]));
    assert.notDeepEqual(curve.map(({ cells }) => cells[4]), uncalibrated.map(({ cells }) => cells[4]));
    assert.deepEqual(rows.filter((row) => row.kind !== "chartCurve").map(({ kind, cells }) => [kind, ...cells.slice(1, 3)]),
                     [...calibrationCasts.map(([turns, length]) => ["chartMeasured", turns, `${length}.0`]),
                      ["chartThisCast", calibratedTurns, ""]]);
    assert.deepEqual(rows.at(-1)?.cells.slice(4), [calibratedEstimate, calibratedBand]);
    assert.equal(await angler.$eval("#KitChartFigures caption", (caption) => caption.textContent),
                 "Feeder 55: distancia en m según las vueltas de manivela");
    assert.deepEqual(await auditKit("the calibration chart", angler), []);

    // Forced colours: every series in the system's text colour, told apart by
    // its dashes or its marker's shape.
    const media = await angler.createCDPSession();
    // Dark, so that the text's colour in forced colours is none the page sets.
    await media.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" },
                                                                { name: "prefers-color-scheme", value: "dark" }] });
    const drawn = await angler.evaluate((series) => {
      const probe = document.createElement("span");
      probe.style.color = "CanvasText";
      document.getElementById("KitChart")?.append(probe);
      const canvasText = getComputedStyle(probe).color;
      probe.remove();
      return { canvasText, series: series.map((kind) => [...document.querySelectorAll(`#KitChartPicture .kit-chart-${kind}`)]
        .map((element) => { const style = getComputedStyle(element);
          return `${element.tagName} ${style.stroke} ${style.strokeDasharray}`; })) };
    }, chartSeries);
    await media.send("Emulation.setEmulatedMedia", { features: [] });
    await media.detach();
    const looks = drawn.series.map((elements) => [...new Set(elements)]);
    assert.ok(looks.every((kinds) => kinds.length === 1), JSON.stringify(looks));
    assert.ok(looks.every(([look]) => look.split(" ").slice(1).join(" ").startsWith(drawn.canvasText)),
              `${drawn.canvasText}: ${JSON.stringify(looks)}`);
    assert.equal(new Set(looks.map(([look]) => look.replace(drawn.canvasText, ""))).size, chartSeries.length,
                 JSON.stringify(looks));
  });
});

test("the next visit: the chosen reel fills ratio and diameter in the page's format, its estimate shown unopened", async () => {
  const context = await browser.createBrowserContext();
  try {
    const visit = await watchedPage("de-DE", touch(360, 740), context);
    await visit.goto(`${origin}/`);
    await ready(visit);
    await openKit(visit);
    const [ratio, diameter] = [calibratedRatio, calibratedDiameter].map((figure) => figure.replace(".", ","));
    await type(visit, "KitReelName", "Feeder 55");
    await type(visit, "KitReelRatio", ratio);
    await type(visit, "KitReelDiameter", diameter);
    await visit.click("#KitNewReel");
    await visit.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById("Edit3")).value !== "0", { timeout: 5000 });
    await closeKit(visit);
    await visit.reload();
    await ready(visit);
    await visit.waitForFunction(() => /** @type {HTMLInputElement} */ (document.getElementById("Edit3")).value !== "0", { timeout: 10000 });
    assert.deepEqual([await value(visit, "Edit2"), await value(visit, "Edit3")], [ratio, diameter]);
    await type(visit, "Edit1", "50");
    await visit.click("#Button2");
    await visit.waitForFunction(() => document.getElementById("KitEstimate")?.hidden === false, { timeout: 5000 });
    assert.match(await text(visit, "KitEstimate"), /^≈ \d+,\d m ± \d+,\d · /);
    assert.equal(await visit.$eval("#KitWindow", (dialog) => /** @type {HTMLDialogElement} */ (dialog).open), false, "the kit left closed");
  } finally {
    await context.close();
  }
});

test("IndexedDB refused: the kit opens for this visit only, said in the page's language, and keeps a reel", async () => {
  const context = await browser.createBrowserContext();
  try {
    const refused = await watchedPage("es-ES", touch(360, 740), context);
    await refused.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException("The user denied permission to access the database.", "UnknownError");
      };
    });
    await refused.goto(`${origin}/`);
    await ready(refused);
    await openKit(refused);
    assert.equal(await refused.$eval("#KitVisitOnly", (note) => /** @type {HTMLElement} */ (note).hidden), false);
    assert.match(await text(refused, "KitVisitOnly"), /^Este navegador no deja a la página guardar datos/);
    assert.equal(await refused.$eval("#ErrorReport", (report) => /** @type {HTMLDialogElement} */ (report).open), false, "no English failure");
    await type(refused, "KitReelName", "Surf 5000");
    await type(refused, "KitReelRatio", "4,8");
    await type(refused, "KitReelDiameter", "5,5");
    await refused.click("#KitNewReel");
    await refused.waitForFunction(() => document.querySelectorAll("#KitReel option").length === 2, { timeout: 5000 });
  } finally {
    await context.close();
  }
});

test("a spot gives the turns that bring its distance back, and the wraps", async () => {
  await openKit();
  await type(kitPage, "KitSpotName", "Gravel bar");
  await type(kitPage, "KitSpotDistance", "60");
  const answer = await text(kitPage, "KitTurnsFor");
  const [, turns, wraps] = answer.match(/^(\d+\.\d) vueltas · (\d+\.\d) vueltas de picas$/) || [answer];
  // 60 m at 12 ft a wrap.
  assert.equal(wraps, "16.4", answer);
  await kitPage.click("#KitSaveSpot");
  await type(kitPage, "KitSpotName", "Island");
  await type(kitPage, "KitSpotDistance", "30");
  await kitPage.click("#KitSaveSpot");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitSpots li").length === 2, { timeout: 5000 });
  await kitPage.click("#KitSpots li:nth-child(2) button:last-child");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitSpots li").length === 1, { timeout: 5000 });
  assert.deepEqual(await listed(kitPage, "KitSpots"), ["Gravel bar · 60 m"]);
  await type(kitPage, "KitSpotDistance", "");
  await kitPage.click("#KitSpots li button");
  assert.deepEqual([await value(kitPage, "KitSpotName"), await value(kitPage, "KitSpotDistance"),
                    await text(kitPage, "KitTurnsFor")], ["Gravel bar", "60", answer]);
  // Those turns bring the spot's distance back, to the printed decimal.
  await closeKit();
  await result(turns);
  assert.match(await text(kitPage, "KitEstimate"), /^≈ (59\.9|60\.0|60\.1) m/);
});

test("kept casts are listed with the outing's best and average, and can be deleted", async () => {
  for (const turns of [calibratedTurns, "100", "80"]) {
    await result(turns);
    await openKit();
    await kitPage.click("#KitKeepCast");
    await closeKit();
  }
  await openKit();
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitCasts li").length === 3, { timeout: 5000 });
  const entries = await listed(kitPage, "KitCasts");
  assert.ok(entries.some((entry) => entry.includes(`Feeder 55 · ${calibratedTurns} vueltas`) &&
                                    entry.endsWith(`≈ ${calibratedEstimate} m`)), entries.join("\n"));
  const outingText = await text(kitPage, "KitOuting");
  const outing = outingText.match(/^Hoy: mejor (\d+\.\d) m, media (\d+\.\d) m$/) || [outingText];
  assert.equal(outing[1], calibratedEstimate, outing[0]);
  await kitPage.click("#KitCasts li:last-child button");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitCasts li").length === 2, { timeout: 5000 });
  assert.notEqual(await text(kitPage, "KitOuting"), outing[0]);
});

test("a kept or deleted cast the device failed to write is said, and the log shows again what the device holds", async () => {
  await ownKit(async (angler) => {
    await closeKit(angler);
    await calculate(angler, "100", "5.2", "5.5");
    await openKit(angler);
    await angler.click("#KitKeepCast");
    await angler.waitForFunction(() => document.querySelectorAll("#KitCasts li").length === 1, { timeout: 5000 });
    const kept = await listed(angler, "KitCasts");
    // The next write of each kind fails at its commit, as a full or lost store's does.
    for (const [request, press] of /** @type {const} */ ([["put", "#KitKeepCast"], ["delete", "#KitCasts li button"]])) {
      await angler.evaluate((name) => {
        const store = /** @type {Record<string, Function>} */ (/** @type {unknown} */ (IDBObjectStore.prototype));
        const real = store[name];
        /** @this {IDBObjectStore} @param {unknown[]} args */
        function failing(...args) {
          store[name] = real;
          const made = real.apply(this, args);
          this.transaction.abort();
          return made;
        }
        store[name] = failing;
      }, request);
      await angler.click(press);
      await angler.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
      assert.equal(await text(angler, "ErrorReportMessage"),
                   "No se ha podido guardar en el dispositivo; no se ha guardado nada y Mi equipo muestra lo que el dispositivo tiene.",
                   request);
      await angler.click("#ErrorReportOk");
      await angler.waitForFunction((entries) => [...document.querySelectorAll("#KitCasts li span")]
        .map((entry) => entry.textContent).join("\n") === entries, { timeout: 5000 }, kept.join("\n"));
    }
    await angler.reload();
    await ready(angler);
    await openKit(angler);
    await angler.waitForFunction(() => document.querySelectorAll("#KitCasts li").length > 0, { timeout: 5000 });
    assert.deepEqual(await listed(angler, "KitCasts"), kept);
  });
});

async function exportKit(target = kitPage, waitMs = 10000) {
  for (const name of readdirSync(downloads))
    rmSync(join(downloads, name));
  await target.click("#KitExport");
  const deadline = Date.now() + waitMs;
  for (;;) {
    const file = readdirSync(downloads).find((name) => name.endsWith(".csv"));
    if (file)
      return readFileSync(join(downloads, file), "utf8");
    assert.ok(Date.now() < deadline, `no export arrived: ${readdirSync(downloads).join(", ")}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}
// The kit closed, the site's stored data cleared as a browser's setting does, the page loaded again and the kit open.
async function wipeSiteData() {
  await closeKit();
  await (await kitPage.createCDPSession()).send("Storage.clearDataForOrigin",
                                                { origin, storageTypes: "indexeddb,local_storage" });
  await kitPage.reload();
  await ready(kitPage);
  await openKit();
}
// The report's paragraphs come once the import is over; its progress before them is plain text.
/**
 * @param {string} content
 * @param {Page} [target]
 * @param {number} [waitMs]
 */
async function importKit(content, target = kitPage, waitMs = 5000) {
  const file = join(downloads, `import-${Date.now()}.txt`);
  writeFileSync(file, content);
  await target.$eval("#KitImportReport", (report) => report.replaceChildren());
  await /** @type {import("puppeteer-core").ElementHandle<HTMLInputElement>} */ (await target.$("#KitImportFile"))
    .uploadFile(file);
  await target.waitForFunction(() => document.querySelector("#KitImportReport p") !== null, { timeout: waitMs });
  return target.$$eval("#KitImportReport p, #KitImportReport li", (items) => items.map((item) => item.textContent));
}

test("export, wipe the site's storage, import: the same data; again: nothing twice; damaged: nothing changes", async () => {
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  const exported = await exportKit();
  const lines = exported.trimEnd().split("\r\n");
  assert.equal(lines.length, 1 + 1 + 2 + 1 + 2, "a header, a reel, two casts measured, a spot, two casts kept");
  await wipeSiteData();
  assert.deepEqual(await kitPage.$$eval("#KitReel option", (options) => options.map((option) => option.value)), [""]);
  assert.deepEqual(await importKit(exported), ["6 añadidos, 0 ya estaban, 0 líneas rechazadas"]);
  assert.equal(await exportKit(), exported);
  assert.deepEqual(await importKit(exported), ["0 añadidos, 6 ya estaban, 0 líneas rechazadas"]);
  const damaged = [lines[0], lines[1].replace(`,${calibratedRatio},`, ",five,"), ...lines.slice(2),
                   "cast,broken"].join("\r\n");
  const report = await importKit(damaged);
  assert.equal(report[0], "0 añadidos, 5 ya estaban, 2 líneas rechazadas");
  assert.deepEqual(report.slice(2), ["línea 2: la relación no es un número",
                                     `línea 8: 2 campos donde la cabecera tiene ${lines[0].split(",").length}`]);
  assert.equal(await exportKit(), exported, "a file with refused lines changed nothing");
  kitAudits.push(...await auditKit("an import with refused lines"));
  await kitPicture("web-kit-import-360.png", "KitImportReport", "end");
  await closeKit();
});

test("a reel typed with the other decimal mark is refused; a new one leaves the chosen one be; deleted, its casts keep its name, undone it is back; exported then, the file imports whole", async () => {
  await openKit();
  const reels = () => kitPage.$$eval("#KitReel option", (options) => options.map((option) => option.textContent));
  const before = await reels();
  await type(kitPage, "KitReelName", "Surf 5000");
  await type(kitPage, "KitReelRatio", "4,8");
  await type(kitPage, "KitReelDiameter", "5.5");
  await kitPage.click("#KitNewReel");
  await kitPage.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
  const calculatorSays = await kitPage.evaluate(
    () => createBrixo().then((brixo) => brixo.calculateMeters("4,8", "1", "1", ".", ",").text));
  assert.equal(await text(kitPage, "ErrorReportMessage"), calculatorSays, "the calculator's own refusal");
  await closeErrorReport();
  assert.deepEqual(await reels(), before, "nothing kept");
  await type(kitPage, "KitReelRatio", "4.8");
  await kitPage.click("#KitNewReel");
  await kitPage.waitForFunction((count) => document.querySelectorAll("#KitReel option").length > count,
                                { timeout: 5000 }, before.length);
  assert.deepEqual(await reels(), [...before, "Surf 5000"], "the reel chosen before is still there");
  assert.deepEqual([await value(kitPage, "Edit2"), await value(kitPage, "Edit3")], ["4.8", "5.5"]);
  await closeKit();
  await result("100");
  await openKit();
  await kitPage.click("#KitKeepCast");
  await kitPage.waitForFunction(() => /** @type {HTMLElement} */ (document.querySelector("#KitCasts li span")).textContent.includes("Surf 5000"),
                                { timeout: 5000 });
  await kitPage.click("#KitDeleteReel");
  await kitPage.waitForFunction(() => !/** @type {HTMLElement} */ (document.querySelector(".kit-undo")).hidden, { timeout: 5000 });
  assert.deepEqual(await reels(), before);
  assert.match((await listed(kitPage, "KitCasts"))[0], /Surf 5000/, "the cast keeps its reel's name");
  await kitPage.click("#KitUndo");
  await kitPage.waitForFunction((count) => document.querySelectorAll("#KitReel option").length > count,
                                { timeout: 5000 }, before.length);
  await kitPage.select("#KitReel", await kitPage.$$eval("#KitReel option", (options) => /** @type {HTMLOptionElement} */ (options.at(-1)).value));
  await kitPage.click("#KitDeleteReel");
  await kitPage.waitForFunction((count) => document.querySelectorAll("#KitReel option").length === count,
                                { timeout: 5000 }, before.length);
  const exported = await exportKit();
  await wipeSiteData();
  const records = exported.trimEnd().split("\r\n").length - 1;
  assert.deepEqual(await importKit(exported), [`${records} añadidos, 0 ya estaban, 0 líneas rechazadas`]);
  assert.equal(await exportKit(), exported);
  assert.match((await listed(kitPage, "KitCasts"))[0], /Surf 5000/);
  // The offline test after this one finds the kit as the export test left it.
  await kitPage.click("#KitCasts li button");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitCasts li").length === 2, { timeout: 5000 });
  await closeKit();
});

test("two tabs: a spot kept in one is listed in the other, and deleted there it leaves the first, what is typed kept", async () => {
  const other = await watchedPage("en-US", touch(360, 740));
  try {
    await other.goto(`${origin}/`);
    await ready(other);
    await openKit(other);
    // Only the page in front runs animation frames, by which puppeteer waits and clicks: the page acted on
    // is brought to the front, and the one behind is watched for changes to its list.
    await kitPage.bringToFront();
    await openKit();
    /** @param {Page} target */
    const spots = (target) => listed(target, "KitSpots");
    const before = await spots(kitPage);
    await type(kitPage, "KitSpotName", "Tab bar");
    await type(kitPage, "KitSpotDistance", "40");
    await kitPage.click("#KitSaveSpot");
    await other.waitForFunction((count) => document.querySelectorAll("#KitSpots li").length > count,
                                { timeout: 5000, polling: "mutation" }, before.length);
    assert.ok((await spots(other)).includes("Tab bar · 40 m"), (await spots(other)).join("\n"));
    const reelName = await value(kitPage, "KitReelName");
    await type(kitPage, "KitReelName", "Half typed");
    await other.bringToFront();
    await other.click('#KitSpots [id^="KitDelete-"][aria-label$=": Tab bar"]');
    await kitPage.waitForFunction((count) => document.querySelectorAll("#KitSpots li").length === count,
                                  { timeout: 5000, polling: "mutation" }, before.length);
    assert.deepEqual(await spots(kitPage), before);
    assert.equal(await value(kitPage, "KitReelName"), "Half typed", "the other tab's change left what was typed");
    await kitPage.bringToFront();
    await kitPage.$eval("#KitReelName", (field, name) => { /** @type {HTMLInputElement} */ (field).value = name; }, reelName);
  } finally {
    await other.close();
    await kitPage.bringToFront();
    await closeKit();
  }
});

test("under es-ES, en-US and de-DE the other decimal mark in a reel or a spot is the calculator's refusal, and nothing is kept", async () => {
  // [browser locale, the ratio with the other mark, with the locale's]
  const cases = [["es-ES", "4.8", "4,8"], ["en-US", "4,8", "4.8"], ["de-DE", "4.8", "4,8"]];
  for (const [locale, wrong, right] of cases) {
    const context = await browser.createBrowserContext();
    try {
      const local = await watchedPage(locale, touch(360, 740), context);
      await local.goto(`${origin}/`);
      await ready(local);
      await openKit(local);
      const calculatorSays = await local.evaluate((typed) => createBrixo().then((brixo) => {
        const format = numberFormatOf(navigator.language);
        return brixo.calculateMeters(typed, "1", "1", format.decimal, format.group).text;
      }), wrong);
      /** @param {string} button */
      const refused = async (button) => {
        await local.click(button);
        await local.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
        assert.equal(await text(local, "ErrorReportMessage"), calculatorSays, `${locale}: ${button}`);
        await local.keyboard.press("Enter");
        await local.waitForSelector("#ErrorReport:not([open])", { timeout: 5000 });
      };
      await type(local, "KitReelName", "Surf 5000");
      await type(local, "KitReelRatio", wrong);
      await type(local, "KitReelDiameter", "5");
      await refused("#KitNewReel");
      await type(local, "KitSpotName", "Playa");
      await type(local, "KitSpotDistance", wrong);
      await refused("#KitSaveSpot");
      await type(local, "KitReelRatio", right);
      await local.click("#KitNewReel");
      await local.waitForFunction(() => document.querySelectorAll("#KitReel option").length === 2, { timeout: 5000 });
      assert.deepEqual([await value(local, "Edit2"), await listed(local, "KitSpots")], [right, []], locale);
    } finally {
      await context.close();
    }
  }
});

test("a few seasons: 150,000 casts import, open at once and export; 130,000 refused lines are summarised", async () => {
  const context = await browser.createBrowserContext();
  try {
    const seasons = await watchedPage("es-ES", touch(360, 740), context);
    const cdp = await browser.target().createCDPSession();
    await cdp.send("Browser.setDownloadBehavior",
                   { behavior: "allow", downloadPath: downloads, browserContextId: context.id });
    await seasons.goto(`${origin}/`);
    await ready(seasons);
    await openKit(seasons);
    const header = (await exportKit(seasons)).split("\r\n")[0];
    const start = Date.UTC(2024, 0, 1);
    const casts = Array.from({ length: 150000 }, (_, index) =>
      `cast,k${index},,,${new Date(start + index * 60000).toISOString()},100,,,,,,,m,,129.4622,,,2,,,,,`);
    const count = casts.length;
    // The progress bar's states while the import runs: [value, max], as shown.
    await seasons.evaluate(() => {
      const bar = /** @type {HTMLProgressElement} */ (document.getElementById("KitImportProgress"));
      /** @type {[number, number][]} */
      const progressShown = [];
      Object.assign(window, { progressShown });
      new MutationObserver(() => {
        if (!bar.hidden)
          progressShown.push([bar.value, bar.max]);
      }).observe(bar, { attributes: true });
    });
    assert.deepEqual(await importKit([header, ...casts, ""].join("\r\n"), seasons, 300000),
                     [`${count} añadidos, 0 ya estaban, 0 líneas rechazadas`]);
    const shown = await seasons.evaluate(
      () => /** @type {{ progressShown: [number, number][] }} */ (/** @type {unknown} */ (window)).progressShown);
    assert.ok(shown.length > 2 && shown.every(([done, all], at) => all === count && (at === 0 || done >= shown[at - 1][0])),
              `the bar rises to the count: ${JSON.stringify(shown.slice(0, 5))}…`);
    assert.deepEqual(shown.at(-1), [count, count]);
    assert.equal(await seasons.$eval("#KitImportProgress", (bar) => /** @type {HTMLElement} */ (bar).hidden), true, "the bar goes once done");
    await seasons.reload();
    await ready(seasons);
    // The log's entries at the moment the kit is shown: drawn before, so that it is laid out once.
    await seasons.evaluate(() => {
      new MutationObserver((_, observer) => {
        if (document.getElementById("KitWindow")?.hasAttribute("open")) {
          Object.assign(window, { castsWhenShown: document.querySelectorAll("#KitCasts li").length });
          observer.disconnect();
        }
      }).observe(document.body, { attributes: true, subtree: true, attributeFilter: ["open"] });
    });
    await openKit(seasons);
    assert.equal(await seasons.evaluate(() => /** @type {{ castsWhenShown?: number }} */ (/** @type {unknown} */ (window)).castsWhenShown),
                 50, "the log's newest page drawn when the kit is shown");
    const newest = await seasons.evaluate((time) => new Date(time).toLocaleString(navigator.language),
                                         start + (count - 1) * 60000);
    assert.equal((await listed(seasons, "KitCasts"))[0], `${newest} · Ninguno · 100 vueltas · 129,4622 m · —`,
                 "the newest first");
    await seasons.click("#KitMoreCasts");
    await seasons.waitForFunction(() => document.querySelectorAll("#KitCasts li").length === 100, { timeout: 20000 });
    assert.equal((await exportKit(seasons, 120000)).trimEnd().split("\r\n").length, 1 + count, "the export holds them all");
    const refused = casts.slice(0, 130000).map((line) => line.replace(",100,", ",many,"));
    const report = await importKit([header, ...refused].join("\r\n"), seasons, 120000);
    assert.deepEqual([report[0], report.length, report.at(-1)], ["0 añadidos, 0 ya estaban, 130000 líneas rechazadas",
      2 + 100 + 1, "… y 129900 líneas rechazadas más"]);
    assert.equal(report[2], "línea 2: las vueltas no son un número");
  } finally {
    await context.close();
  }
});

// Opens the kit and makes a reel of the fields typed and chosen; the number of reels before it.
/**
 * @param {Record<string, string>} typed
 * @param {Record<string, string>} chosen
 */
async function addReel(typed, chosen) {
  await openKit();
  const before = await kitPage.$$eval("#KitReel option", (options) => options.length);
  for (const [id, typedText] of Object.entries(typed))
    await type(kitPage, id, typedText);
  for (const [id, option] of Object.entries(chosen))
    await kitPage.select(`#${id}`, option);
  await kitPage.click("#KitNewReel");
  await kitPage.waitForFunction((count) => document.querySelectorAll("#KitReel option").length > count,
                                { timeout: 5000 }, before);
  return before;
}
// Deletes the chosen reel, leaving as many as there were before it, and closes the kit.
/**
 * @param {number} before
 */
async function deleteReel(before) {
  await kitPage.click("#KitDeleteReel");
  await kitPage.waitForFunction((count) => document.querySelectorAll("#KitReel option").length === count,
                                { timeout: 5000 }, before);
  await closeKit();
}

// The answer file's lines for a reel whose rod keeps 4 m of line out: two casts
// measured by tape, and one paced, known to 5 % of its 64 m.
/** @type {(casts: string) => string[]} */
const rodCase = (casts) => /** @type {string[]} */ (readFileSync(join(sourceDir, "tests/spool/spool_cases.tsv"), "utf8").split("\n")
  .map((line) => line.split("\t"))
  .find((fields) => fields[0] === "C" && fields[1] === "estimate" && fields[8] === casts && fields[11] === "4m"));

test("a reel's rod and how each cast was measured reach the estimate as the core's answer file has them", async () => {
  const [, , turns, ratio, diameter, , , , tapeCasts, , , rod, , tapeEstimate, tapeBand] = rodCase("68.85:64 105:94");
  const [pacedEstimate, pacedBand] = rodCase("68.85:64:3.2").slice(-2);
  const [first, second] = tapeCasts.split(" ").map((cast) => /** @type {[string, string]} */ (cast.split(":")));
  const before = await addReel({ KitReelName: "Surf 4 m", KitReelRatio: ratio, KitReelDiameter: diameter,
                                 KitReelRod: rod.replace("m", "") }, { KitReelRodUnit: "m" });
  await measured(...first, "paced");
  assert.deepEqual(await listed(kitPage, "KitCalibrations"), [`${first[0]} vueltas: ${first[1]} m · pasos`]);
  await closeKit();
  await result(turns);
  assert.equal(await text(kitPage, "KitEstimate"), `≈ ${pacedEstimate} m ± ${pacedBand} · calibrado con 1 lance`);
  assert.equal(await text(kitPage, "KitNarrow"), "Para estrecharlo: mida otro lance a otra distancia",
               "a wide band says what narrows it");
  kitAudits.push(...await auditKit("a wide band and what narrows it"));
  // Measured by tape instead, with a second cast: the band narrows and the suggestion goes.
  await openKit();
  await kitPage.click("#KitCalibrations li button");
  await kitPage.waitForFunction(() => document.querySelectorAll("#KitCalibrations li").length === 0, { timeout: 5000 });
  await measured(...first);
  await measured(...second);
  await closeKit();
  await result(turns);
  assert.equal(await text(kitPage, "KitEstimate"), `≈ ${tapeEstimate} m ± ${tapeBand} · calibrado con 2 lances`);
  assert.equal(await kitPage.$eval("#KitNarrow", (hint) => /** @type {HTMLElement} */ (hint).hidden), true);
  // The rod is kept with the reel: chosen again, its fields show it.
  await openKit();
  assert.deepEqual([await value(kitPage, "KitReelRod"), await value(kitPage, "KitReelRodUnit")], ["4", "m"]);
  kitAudits.push(...await auditKit("a reel with its rod"));
  await deleteReel(before);
});

// The answer file's lines for a reel given by the maker's 78 cm a turn.
/** @type {(casts: string) => string[]} */
const retrieveCase = (casts) => /** @type {string[]} */ (readFileSync(join(sourceDir, "tests/spool/spool_cases.tsv"), "utf8").split("\n")
  .map((line) => line.split("\t"))
  .find((fields) => fields[0] === "C" && fields[1] === "estimate" && fields[5] === "" && fields[8] === casts &&
    fields[12] === "78cm"));

test("a reel given by its retrieve per turn in place of a diameter gives the core's answer file's estimates", async () => {
  const [, , turns, ratio, , , , , , , , , retrieve, fullSpool, fullSpoolBand] = retrieveCase("");
  const [calibratedValue, calibratedSpread] = retrieveCase("60:40").slice(-2);
  const before = await addReel({ KitReelName: "Baitcaster", KitReelRatio: ratio, KitReelDiameter: "",
                                 KitReelRetrieve: retrieve.replace("cm", "") }, { KitReelRetrieveUnit: "cm" });
  // The design's figure takes the flange diameter the retrieve gives.
  assert.equal(await value(kitPage, "Edit3"), "4.6846");
  await closeKit();
  await result(turns);
  assert.equal(await text(kitPage, "KitEstimate"),
               `≈ ${fullSpool} m ± ${fullSpoolBand} · sin calibrar: cifra a carrete lleno, da de más; añada un lance medido`);
  await openKit();
  await measured("60", "40");
  await closeKit();
  await result(turns);
  assert.equal(await text(kitPage, "KitEstimate"), `≈ ${calibratedValue} m ± ${calibratedSpread} · calibrado con 1 lance`);
  await openKit();
  assert.deepEqual([await value(kitPage, "KitReelDiameter"), await value(kitPage, "KitReelRetrieve")], ["", "78"]);
  kitAudits.push(...await auditKit("a reel given by its retrieve"));
  await deleteReel(before);
});

test("at 200 % text on the narrowest phone, tabbing through the kit keeps its title bar and close button on screen", async () => {
  const cdp = await kitPage.createCDPSession();
  await kitPage.setViewport(touch(320, 640));
  await cdp.send("Page.setFontSizes", { fontSizes: { standard: 32 } });
  try {
    await openKit();
    const stops = await kitPage.$$eval("#KitWindow :is(input, select, button, [href])", (found) => found.length);
    const offScreen = [];
    for (let stop = 0; stop <= stops; ++stop) {
      await kitPage.keyboard.press("Tab");
      const place = await kitPage.evaluate(() => {
        const bar = /** @type {HTMLElement} */ (document.querySelector("#KitWindow .titlebar")).getBoundingClientRect();
        return bar.top < 0 || bar.bottom > innerHeight ? `${document.activeElement?.id}: title bar at ${bar.top}` : "";
      });
      if (place)
        offScreen.push(place);
    }
    assert.deepEqual(offScreen, []);
    await closeKit();
  } finally {
    await cdp.send("Page.setFontSizes", { fontSizes: { standard: 16 } });
    await cdp.detach();
    await kitPage.setViewport(touch(360, 740));
  }
});

test("axe-core finds nothing in the kit's views and states, with more contrast and in forced colours", () => {
  assert.deepEqual(kitAudits, []);
});

test("the kit's view fits from 320 to 414 px in every language", async () => {
  try {
    await kitFits();
  } finally {
    await kitPage.close();
    await page.bringToFront();
  }
});
async function kitFits() {
  const problems = [];
  for (const width of phoneWidths) {
    await kitPage.setViewport(touch(width, 740));
    for (const language of languages) {
      await command(kitPage, language.id);
      await openKit();
      problems.push(...(await kitPage.evaluate(() => {
        const found = [];
        const viewport = document.documentElement.clientWidth;
        for (const element of document.querySelectorAll("#KitWindow, #KitWindow :is(h2, h3, h4, label, input, select, button, .button, span, output, p)")) {
          const box = element.getBoundingClientRect();
          if (box.width === 0 || element.matches(".visually-hidden"))
            continue;
          if (box.left < 0 || box.right > viewport)
            found.push(`${element.id || element.textContent} spans ${box.left}..${box.right}`);
          if (element.scrollWidth > element.clientWidth + 1)
            found.push(`${element.id || element.textContent} needs ${element.scrollWidth} of ${element.clientWidth}`);
          if (element.matches("input, select, button, .button") && (box.height < 44 || box.width < 44))
            found.push(`${element.id || element.textContent} is ${box.width}×${box.height}`);
        }
        return found;
      })).map((problem) => `${width} px, ${language.tag}: ${problem}`));
      await closeKit();
    }
  }
  await command(kitPage, "Espaol1");
  assert.deepEqual(problems, []);
}

test("the page works with the network cut off after the first load", async () => {
  await serviceWorkerReady(page);
  await page.reload();
  await ready(page);
  await new Promise((done) => server.close(done));
  server.closeAllConnections?.();
  await page.setOfflineMode(true);
  await page.reload();
  await ready(page);
  await calculate(page, "155", "3,8", "7");
  assert.equal(await value(page, "Edit4"), "129,4622");
});

test("offline, the kit opens with its reels, spots and casts still there", async () => {
  await openKit(page);
  assert.deepEqual(await page.$$eval("#KitReel option", (options) => options.map((option) => option.textContent)),
                   ["Ninguno", "Feeder 55"]);
  assert.deepEqual(await listed(page, "KitSpots"), ["Gravel bar · 60 m"]);
  assert.equal((await listed(page, "KitCasts")).length, 2);
  await closeKit(page);
});

test("the page works opened from a local folder, its kit too, without a console error", async () => {
  const local = await watchedPage("en-US", { width: 857, height: 600 });
  await local.goto(pathToFileURL(join(resolve(siteDir), "index.html")).href);
  await ready(local);
  for (const [id, input] of [["Edit1", "155"], ["Edit2", "3.8"], ["Edit3", "7"]])
    await local.$eval(`#${id}`, (element, typedText) => { /** @type {HTMLInputElement} */ (element).value = typedText; }, input);
  await local.click("#Button2");
  assert.equal(await value(local, "Edit4"), "129.4622");
  await local.waitForFunction(kitCodeLoaded, { timeout: 20000 });
  await openKit(local);
  await local.close();
});

test("the page made no request beyond its own site and raised no error", async () => {
  assert.deepEqual(foreign.filter((url) => !url.startsWith("file:")), []);
  assert.deepEqual(pageErrors, []);
});
