// The web edition in headless Chromium: the page served from a local HTTP
// server as a host serves it (modification times, revalidation), driven
// through puppeteer-core with the system's browser.
// Usage: node page_test.mjs SITE_DIR [SCREENSHOT_DIR]
// The update check rebuilds sw.js as the build does: BRIXO_CMAKE,
// BRIXO_SERVICE_WORKER_SCRIPT and BRIXO_SERVICE_WORKER_TEMPLATE name the tools
// (by default those of the source tree that holds SITE_DIR's build folder).
import { createServer } from "node:http";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, utimesSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";

const [siteDir, screenshotDir] = process.argv.slice(2);
const sourceDir = resolve(siteDir, "../../../..");
const serviceWorkerScript = process.env.BRIXO_SERVICE_WORKER_SCRIPT || join(sourceDir, "web/service_worker.cmake");
const serviceWorkerTemplate = process.env.BRIXO_SERVICE_WORKER_TEMPLATE || join(sourceDir, "web/page/sw.js.in");
const chromium = process.env.BRIXO_CHROMIUM || "/usr/bin/chromium";
const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".webmanifest": "application/manifest+json",
};

// Serves `dir` with Last-Modified and no Cache-Control, so that the browser
// keeps old files by its heuristic freshness as it does with a real host.
function serve(dir) {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (path.endsWith("/"))
      path += "index.html";
    try {
      const file = join(dir, path);
      const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
      const since = request.headers["if-modified-since"];
      if (since && new Date(since) >= modified) {
        response.writeHead(304);
        response.end();
        return;
      }
      response.writeHead(200, {
        "Content-Type": types[extname(path)] || "application/octet-stream",
        "Last-Modified": modified.toUTCString(),
      });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}
const originOf = (server) => `http://127.0.0.1:${server.address().port}`;

const server = await serve(siteDir);
const origin = originOf(server);
const profile = mkdtempSync(join(tmpdir(), "brixo-chromium-"));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});

// navigator.language and Intl's default locale, as a browser set to `locale` has them.
async function browseUnder(page, locale) {
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setLocaleOverride", { locale });
  await cdp.send("Emulation.setUserAgentOverride", { userAgent: await browser.userAgent(), acceptLanguage: locale });
}

const ready = (page) => page.waitForSelector("html[data-ready=true]", { timeout: 20000 });
const value = (page, id) => page.$eval(`#${id}`, (element) => element.value);
const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
const focused = (page) => page.evaluate(() => document.activeElement.id);
const boxOf = (page, id) => page.$eval(`#${id}`, (element) => element.getBoundingClientRect().toJSON());
// Commands reached through the menu, whatever its state.
const command = (page, id) => page.evaluate((name) => document.getElementById(name).click(), id);

async function type(page, id, input) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.$eval(`#${id}`, (element) => element.select());
  await page.keyboard.type(input);
}
async function calculate(page, turns, ratio, diameter) {
  await type(page, "Edit1", turns);
  await type(page, "Edit2", ratio);
  await type(page, "Edit3", diameter);
  await page.click("#Button2");
}

// A service worker that never becomes ready fails the check instead of hanging it.
const serviceWorkerReady = (page) => page.waitForFunction(
  () => navigator.serviceWorker.ready.then(() => navigator.serviceWorker.controller !== null),
  { timeout: 20000 });

// BRIXO_PAGE_TEST_ONLY=regex runs the checks whose names match, for a quick look.
const only = new RegExp(process.env.BRIXO_PAGE_TEST_ONLY || "");
const failures = [];
async function check(name, body) {
  if (!only.test(name))
    return;
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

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

const foreign = [];
const pageErrors = [];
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

try {
  const page = await watchedPage("es-ES", { width: 857, height: 600 });
  await page.goto(`${origin}/`);
  await ready(page);

  await check("the wide page lies where the design puts it", async () => {
    const client = await page.$eval(".client", (element) => element.getBoundingClientRect().toJSON());
    // Left, top, width, height in the main window's client area.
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
    assert.equal(await page.$eval("#Label14", (element) => element.offsetLeft), 232);
  });

  await check("the static page carries the design's captions, menu and titles", async () => {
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

  await check("the first paint needs no WebAssembly: the page stands with the module held back", async () => {
    // A context of its own, where no service worker answers for the network.
    const context = await browser.createBrowserContext();
    const held = await watchedPage("es-ES", { width: 857, height: 600 }, context);
    await held.setRequestInterception(true);
    // The module's request is never answered; the page around it must stand.
    held.on("request", (request) => (request.url().endsWith("/brixo_web.js") ? undefined : request.continue()));
    await held.goto(`${origin}/`, { waitUntil: "domcontentloaded" });
    const box = await boxOf(held, "Edit3");
    const client = await held.$eval(".client", (element) => element.getBoundingClientRect().toJSON());
    assert.deepEqual([box.left - client.left, box.top - client.top], [248, 64]);
    assert.equal(await held.$eval("#Button2", (button) => button.disabled), true);
    await context.close();
  });

  await check("the example computes under es-ES and the result is announced", async () => {
    assert.equal(await page.evaluate(() => navigator.language), "es-ES");
    assert.equal(await value(page, "Edit1"), "0");
    await calculate(page, "155", "3,8", "7");
    assert.equal(await value(page, "Edit4"), "129,4622");
    assert.equal(await page.$eval("#ErrorReport", (dialog) => dialog.open), false);
    const live = await page.$eval("#Announcement", (element) => [element.getAttribute("role"), element.textContent]);
    assert.deepEqual(live, ["status", "Resultado: 129,4622 metros"]);
    await page.click("#Button2");
    assert.notEqual(await text(page, "Announcement"), live[1], "the same result again is a new announcement");
  });

  if (screenshotDir)
    await (await page.$("#Form1")).screenshot({ path: join(screenshotDir, "web-857.png") });

  await check("a full stop under es-ES is the conversion failure, in an alert, and the result stays", async () => {
    await calculate(page, "155", "3.8", "7");
    await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
    assert.equal(await text(page, "ErrorReportMessage"), "Invalid variant type conversion.");
    assert.equal(await text(page, "Announcement"), "Invalid variant type conversion.");
    const tree = await page.accessibility.snapshot();
    const alerts = [];
    (function walk(node) {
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

  await check("a result out of range is the range failure", async () => {
    await calculate(page, "1", "1", "293737962957159");
    await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
    assert.equal(await text(page, "ErrorReportMessage"), "Invalid floating point operation.");
    await page.click("#ErrorReportOk");
    assert.equal(await value(page, "Edit4"), "129,4622");
  });

  await check("the example's button is read as the example's, with its answer", async () => {
    const node = await page.accessibility.snapshot({ root: await page.$("#Button3") });
    assert.equal(node.name, "Ejemplo Resultado");
    assert.equal(node.description, "132 metros");
    const result = await page.accessibility.snapshot({ root: await page.$("#Button2") });
    assert.equal(result.name, "Resultado");
  });

  await check("English switches the captions and nothing else", async () => {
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

  await check("every language writes each of its twenty captions to its place, and the page's own names", async () => {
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
        document.getElementById("MainMenu1").getAttribute("aria-label"),
        ...[...document.querySelectorAll("dialog .close")].map((close) => close.getAttribute("aria-label")),
      ]), [language.tag, language.menu, language.close, language.close]);
    }
    await command(page, "Espaol1");
  });

  await check("help and about show the desktop's texts; the logo loads when About opens", async () => {
    const logoLoaded = () => page.evaluate(
      () => performance.getEntriesByType("resource").some((entry) => entry.name.endsWith("/logo.jpg")));
    assert.equal(await logoLoaded(), false, "the logo loaded before About opened");
    await page.click("#Ayuda1");
    await page.click("#SobreBrixo1");
    await page.waitForSelector("#Form2[open]");
    assert.match(await value(page, "Form2Memo1"), /^ESPAÑOL\n\nBienvenidos a la ayuda del programa BRIXO\n/);
    assert.match(await value(page, "Form2Memo1"), /\nDEUTSH\n/);
    assert.deepEqual(await page.$eval("#Form2Memo1", (memo) => [memo.selectionStart, memo.scrollTop]), [0, 0]);
    await page.keyboard.press("Escape");
    await page.click("#Ayuda1");
    await page.click("#Acercade1");
    await page.waitForSelector("#Form3[open]");
    assert.equal((await value(page, "Form3Memo1")).split("\n")[2], " webmaster de www.ondavera.example");
    await page.waitForFunction(() => document.getElementById("Image1").complete);
    assert.equal(await logoLoaded(), true);
    assert.equal(await page.$eval("#Image1", (image) => image.naturalWidth), 311);
    await page.keyboard.press("Escape");
  });

  await check("a closed dialog gives the focus back to what opened it", async () => {
    // [opened by, keys that open it, how it closes, focus afterwards]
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
      await page.waitForFunction((id) => document.activeElement.id === id, { timeout: 2000 }, expected)
        .catch(() => {});
      assert.equal(await focused(page), expected, name);
    }
    await type(page, "Edit1", "155");
  });

  await check("the menu bar follows the menubar pattern", async () => {
    const state = () => page.evaluate(() => [document.activeElement.id,
      [...document.querySelectorAll("[aria-expanded=true]")].map((item) => item.id).join()]);
    // [start, keys, focused, open submenus]
    const cases = [
      ["Nuevo1", ["ArrowRight"], "Lenguaje1", ""],
      ["Nuevo1", ["ArrowLeft"], "Ayuda1", ""],
      ["Lenguaje1", ["End"], "Ayuda1", ""],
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
      ["Ayuda1", ["ArrowDown", "ArrowRight"], "Nuevo1", ""],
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

  await check("New puts 0 into the four fields", async () => {
    await page.click("#Nuevo1");
    for (const id of ["Edit1", "Edit2", "Edit3", "Edit4"])
      assert.equal(await value(page, id), "0");
  });

  await check("from 320 px in every language no control covers another and every text fits its box", async () => {
    const longest = "922337203685477,5807";
    for (const width of [320, 360, 375, 390, 414]) {
      await page.setViewport({ width, height: 740, isMobile: true, hasTouch: true });
      for (const language of languages) {
        await command(page, language.id);
        await page.$eval("#Edit4", (field, result) => { field.value = result; }, longest);
        const problems = await page.evaluate(() => {
          const found = [];
          const viewport = document.documentElement.clientWidth;
          if (document.documentElement.scrollWidth > viewport)
            found.push(`the page is ${document.documentElement.scrollWidth} wide`);
          for (const panel of document.querySelectorAll(".client .groupbox")) {
            const controls = [...panel.children].map((element) => [element.id, element.getBoundingClientRect()]);
            for (const [id, box] of controls) {
              const element = document.getElementById(id);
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

  await check("the browser's text size scales the page at every width", async () => {
    const cdp = await page.createCDPSession();
    for (const width of [360, 1280]) {
      await page.setViewport({ width, height: 800 });
      const sizes = [];
      for (const standard of [16, 32]) {
        await cdp.send("Page.setFontSizes", { fontSizes: { standard } });
        sizes.push(await page.evaluate(() => [
          parseFloat(getComputedStyle(document.getElementById("Edit1")).fontSize),
          document.getElementById("Edit1").getBoundingClientRect().height]));
      }
      assert.ok(sizes[1][0] >= 1.9 * sizes[0][0] && sizes[1][1] >= 1.5 * sizes[0][1],
                `${width} px: text and field ${JSON.stringify(sizes)}`);
    }
    await cdp.send("Page.setFontSizes", { fontSizes: { standard: 16 } });
  });

  await check("a phone's action key moves on and calculates; a field holding 0 is selected when tapped", async () => {
    const phone = await watchedPage("es-ES", { width: 390, height: 800, isMobile: true, hasTouch: true });
    await phone.goto(`${origin}/`);
    await ready(phone);
    assert.deepEqual(await phone.$$eval("input", (fields) => fields.map((field) => field.enterKeyHint)),
                     ["next", "next", "go", ""]);
    // [field, typed, focus after the action key]
    const steps = [["Edit1", "155", "Edit2"], ["Edit2", "3,8", "Edit3"], ["Edit3", "7", "Edit3"]];
    for (const [id, input, after] of steps) {
      await phone.tap(`#${id}`);
      assert.deepEqual(await phone.$eval(`#${id}`, (field) => [field.selectionStart, field.selectionEnd]), [0, 1],
                       `${id}: the 0 is selected`);
      await phone.keyboard.type(input);
      assert.equal(await value(phone, id), input);
      await phone.keyboard.press("Enter");
      assert.equal(await focused(phone), after);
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

  await check("Swiss locales group with U+2019 as the desktop does", async () => {
    // [browser locale, turns, result]
    const cases = [
      ["de-CH", "1\u2019000", "31.4"],
      ["it-CH", "1\u2019000", "31.4"],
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

  await check("axe-core finds nothing in any state at 360 and 1280 px, nor with more contrast", async () => {
    const audited = await browser.newPage();
    await audited.setBypassCSP(true);
    const auditedMedia = await audited.createCDPSession();
    await browseUnder(audited, "es-ES");
    const states = {
      main: async () => {},
      "help open": () => command(audited, "SobreBrixo1"),
      "about open": () => command(audited, "Acercade1"),
      "error alert": async () => {
        await audited.$eval("#Edit1", (field) => { field.value = "x"; });
        await command(audited, "Button2");
      },
    };
    const audits = [];
    for (const [width, contrast] of [[360, "no-preference"], [1280, "no-preference"], [360, "more"], [1280, "more"]]) {
      await audited.setViewport({ width, height: 800, isMobile: width < 857, hasTouch: width < 857 });
      await auditedMedia.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-contrast", value: contrast }] });
      for (const [state, enter] of Object.entries(states)) {
        await audited.goto(`${origin}/`);
        await ready(audited);
        await audited.addScriptTag({ content: axeSource });
        await enter();
        const violations = await audited.evaluate(async () => (await window.axe.run(document)).violations
          .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`));
        audits.push(...violations.map((violation) => `${width} px, ${contrast}, ${state}: ${violation}`));
      }
    }
    assert.deepEqual(audits, []);
    await audited.close();
  });

  await check("forced colours keep the fields and the result framed", async () => {
    const media = await page.createCDPSession();
    await media.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
    for (const id of ["Edit1", "Edit4", "Button2"]) {
      const border = await page.$eval(`#${id}`, (element) => getComputedStyle(element).borderTopStyle);
      assert.equal(border, "solid", id);
    }
    await media.send("Emulation.setEmulatedMedia", { features: [] });
  });

  await check("the manifest names its id and language, and its maskable icon keeps to the safe zone", async () => {
    const manifest = JSON.parse(readFileSync(join(siteDir, "manifest.webmanifest"), "utf8"));
    assert.equal(manifest.id, "./");
    assert.equal(manifest.lang, "es");
    const maskable = manifest.icons.filter((icon) => icon.purpose === "maskable");
    assert.equal(maskable.length, 1);
    // Outside the circle of 40 % of the size round the centre, one colour only.
    const outside = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const colours = new Set();
      const centre = image.width / 2;
      for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x)
          if (Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > 0.4 * image.width)
            colours.add(pixels.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 4).join());
      return [image.width, [...colours]];
    }, maskable[0].src);
    assert.equal(outside[0], 512);
    assert.equal(outside[1].length, 1, `colours outside the safe zone: ${outside[1].slice(0, 5).join(" | ")}`);
  });

  await check("the page can be installed to a home screen", async () => {
    await serviceWorkerReady(page);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
  });

  await check("a deployment reaches the user within two loads, or is offered once something is typed", async () => {
    const deployed = mkdtempSync(join(tmpdir(), "brixo-site-"));
    cpSync(siteDir, deployed, { recursive: true });
    const yearAgo = new Date(Date.now() - 365 * 24 * 3600 * 1000);
    for (const file of readdirSync(deployed))
      utimesSync(join(deployed, file), yearAgo, yearAgo);
    const host = await serve(deployed);
    const updated = await watchedPage("es-ES", { width: 857, height: 600 });
    let loads = 0;
    updated.on("load", () => ++loads);
    const marker = () => updated.evaluate(
      () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim());
    // One file changed and sw.js rebuilt as the build does.
    function deploy(mark) {
      appendFileSync(join(deployed, "brixo.css"), `:root { --deployment: "${mark}"; }\n`);
      const files = [...readFileSync(join(deployed, "sw.js"), "utf8").matchAll(/"\.\/([^"]+)"/g)]
        .map((match) => join(deployed, match[1]));
      execFileSync(process.env.BRIXO_CMAKE || "cmake", [
        "-D", `TEMPLATE=${serviceWorkerTemplate}`, "-D", `OUTPUT=${join(deployed, "sw.js")}`,
        "-D", `SITE_DIR=${deployed}`, "-D", `FILES=${files.join(";")}`,
        "-P", serviceWorkerScript]);
    }
    try {
      await updated.goto(`${originOf(host)}/`);
      await ready(updated);
      await serviceWorkerReady(updated);
      await updated.reload();
      await ready(updated);
      assert.equal(await marker(), "");

      deploy("2");
      loads = 0;
      await updated.reload();
      await updated.waitForFunction(
        () => getComputedStyle(document.documentElement).getPropertyValue("--deployment").trim() === "\"2\"",
        { timeout: 20000 });
      assert.ok(loads <= 2, `the change showed after ${loads} loads`);
      await ready(updated);

      await type(updated, "Edit1", "155");
      deploy("3");
      await updated.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await updated.waitForSelector("#Update:not([hidden])", { timeout: 20000 });
      assert.equal(await text(updated, "UpdateText"), "Hay una versión nueva de Brixo.");
      assert.equal(await value(updated, "Edit1"), "155", "nothing typed is lost to an update unasked");
      await Promise.all([updated.waitForNavigation(), updated.click("#UpdateReload")]);
      await ready(updated);
      assert.equal(await marker(), "\"3\"");
    } finally {
      await updated.close();
      host.close();
      rmSync(deployed, { recursive: true, force: true });
    }
  });

  await check("the page works with the network cut off after the first load", async () => {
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

  await check("the page works opened from a local folder, without a console error", async () => {
    const local = await watchedPage("en-US", { width: 857, height: 600 });
    await local.goto(pathToFileURL(join(resolve(siteDir), "index.html")).href);
    await ready(local);
    for (const [id, input] of [["Edit1", "155"], ["Edit2", "3.8"], ["Edit3", "7"]])
      await local.$eval(`#${id}`, (element, text) => { element.value = text; }, input);
    await local.click("#Button2");
    assert.equal(await value(local, "Edit4"), "129.4622");
    await local.close();
  });

  await check("the page made no request beyond its own site and raised no error", async () => {
    assert.deepEqual(foreign.filter((url) => !url.startsWith("file:")), []);
    assert.deepEqual(pageErrors, []);
  });
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

console.log(failures.length === 0 ? "all passed" : `${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
