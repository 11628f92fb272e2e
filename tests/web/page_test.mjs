// The web edition in headless Chromium: the page served from a local HTTP
// server, driven through puppeteer-core with the system's browser.
// Usage: node page_test.mjs SITE_DIR [SCREENSHOT_DIR]
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";

const [siteDir, screenshotDir] = process.argv.slice(2);
const chromium = process.env.BRIXO_CHROMIUM || "/usr/bin/chromium";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".webmanifest": "application/manifest+json",
};

function serve(dir) {
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (path.endsWith("/"))
      path += "index.html";
    try {
      const body = readFileSync(join(dir, path));
      response.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const server = await serve(siteDir);
const origin = `http://127.0.0.1:${server.address().port}`;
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

// A service worker that never becomes ready fails the check instead of hanging it.
const serviceWorkerReady = (page) => page.waitForFunction(
  () => navigator.serviceWorker.ready.then(() => true),
  { timeout: 20000 });

const failures = [];
async function check(name, body) {
  try {
    await body();
    console.log(`ok: ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAILED: ${name}\n${error.stack}`);
  }
}

try {
  const page = await browser.newPage();
  const foreign = [];
  page.on("request", (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !url.startsWith("data:"))
      foreign.push(url);
  });
  const pageErrors = [];
  page.on("pageerror", (error) => pageErrors.push(String(error)));
  await browseUnder(page, "es-ES");
  await page.setViewport({ width: 857, height: 600 });

  const ready = () => page.waitForSelector("html[data-ready=true]", { timeout: 20000 });
  const value = (id) => page.$eval(`#${id}`, (element) => element.value);
  const text = (id) => page.$eval(`#${id}`, (element) => element.textContent);
  async function type(id, input) {
    await page.click(`#${id}`, { clickCount: 3 });
    await page.$eval(`#${id}`, (element) => element.select());
    await page.keyboard.type(input);
  }
  async function calculate(turns, ratio, diameter) {
    await type("Edit1", turns);
    await type("Edit2", ratio);
    await type("Edit3", diameter);
    await page.click("#Button2");
  }

  await page.goto(`${origin}/`);
  await ready();

  await check("the example computes under es-ES", async () => {
    assert.equal(await page.evaluate(() => navigator.language), "es-ES");
    assert.equal(await value("Edit1"), "0");
    await calculate("155", "3,8", "7");
    assert.equal(await value("Edit4"), "129,4622");
    assert.equal(await page.$eval("#ErrorReport", (dialog) => dialog.open), false);
  });

  if (screenshotDir)
    await (await page.$("#Form1")).screenshot({ path: join(screenshotDir, "web-857.png") });

  await check("a full stop under es-ES is the conversion failure, in an alert, and the result stays", async () => {
    await calculate("155", "3.8", "7");
    await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
    assert.equal(await text("ErrorReportMessage"), "Invalid variant type conversion.");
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
    assert.equal(await page.evaluate(() => document.activeElement.id), "ErrorReportOk");
    assert.equal(await value("Edit4"), "129,4622");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#ErrorReport:not([open])", { timeout: 5000 });
    assert.equal(await value("Edit4"), "129,4622");
  });

  await check("a result out of range is the range failure", async () => {
    await calculate("1", "1", "293737962957159");
    await page.waitForSelector("#ErrorReport[open]", { timeout: 5000 });
    assert.equal(await text("ErrorReportMessage"), "Invalid floating point operation.");
    await page.click("#ErrorReportOk");
    assert.equal(await value("Edit4"), "129,4622");
  });

  await check("English switches the captions and nothing else", async () => {
    await page.click("#Lenguaje1");
    await page.click("#English1");
    assert.equal(await text("Button2"), "Result");
    assert.equal(await text("Button3"), "Result");
    assert.equal(await text("Label2"), "Laps from crank");
    assert.equal(await text("Label10"), "Diameter of the drum");
    assert.equal(await text("GroupBox3Caption"), "Example");
    assert.equal(await text("Nuevo1"), "New");
    assert.equal(await text("Acercade1"), "About Brixo...");
    const title = "BRIXO v1.1 Program to measure the sent meters by ONDAVERA (www.ondavera.example)";
    assert.equal(await page.title(), title);
    assert.equal(await text("Form1Title"), title);
    assert.equal(await text("Form2Title"), title);
    assert.equal(await text("Form3Title"), title);
    assert.equal(await text("Label12"), "3,8");
    assert.equal(await text("Lenguaje1"), "Lenguaje/Language/Lingua/Sprache/Langue");
    assert.equal(await value("Edit4"), "129,4622");
  });

  await check("help and about show the desktop's texts", async () => {
    await page.click("#Ayuda1");
    await page.click("#SobreBrixo1");
    await page.waitForSelector("#Form2[open]");
    assert.match(await value("Form2Memo1"), /^ESPAÑOL\n\nBienvenidos a la ayuda del programa BRIXO\n/);
    assert.match(await value("Form2Memo1"), /\nDEUTSH\n/);
    assert.deepEqual(await page.$eval("#Form2Memo1", (memo) => [memo.selectionStart, memo.scrollTop]), [0, 0]);
    await page.keyboard.press("Escape");
    await page.click("#Ayuda1");
    await page.click("#Acercade1");
    await page.waitForSelector("#Form3[open]");
    assert.equal((await value("Form3Memo1")).split("\n")[2], " webmaster de www.ondavera.example");
    assert.equal(await page.$eval("#Image1", (image) => image.naturalWidth), 311);
    await page.keyboard.press("Escape");
  });

  await check("New puts 0 into the four fields", async () => {
    await page.click("#Nuevo1");
    for (const id of ["Edit1", "Edit2", "Edit3", "Edit4"])
      assert.equal(await value(id), "0");
  });

  await check("at 360 x 740 nothing scrolls sideways and the controls are touch-sized", async () => {
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    for (const language of ["English1", "Deutsch1"]) {
      await page.evaluate((id) => document.getElementById(id).click(), language);
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(width <= 360, `${language}: the page is ${width} wide`);
    }
    for (const id of ["Edit1", "Edit2", "Edit3", "Edit4", "Button2", "Nuevo1", "Ayuda1"]) {
      const box = await page.$eval(`#${id}`, (element) => element.getBoundingClientRect().toJSON());
      assert.ok(box.height >= 44, `${id} is ${box.height} high`);
      assert.ok(box.left >= 0 && box.right <= 360, `${id} spans ${box.left}..${box.right}`);
    }
    await calculate("155", "3,8", "7");
    assert.equal(await value("Edit4"), "129,4622");
    if (screenshotDir) {
      await page.evaluate(() => document.getElementById("Espaol1").click());
      await page.screenshot({ path: join(screenshotDir, "web-360.png"), fullPage: true });
    }
  });

  await check("the page can be installed to a home screen", async () => {
    await serviceWorkerReady(page);
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
  });

  await check("the page works with the network cut off after the first load", async () => {
    await serviceWorkerReady(page);
    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null)))
      await page.reload();
    await ready();
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections?.();
    await page.setOfflineMode(true);
    await page.reload();
    await ready();
    await calculate("155", "3,8", "7");
    assert.equal(await value("Edit4"), "129,4622");
  });

  await check("the page works opened from a local folder", async () => {
    const local = await browser.newPage();
    local.on("pageerror", (error) => pageErrors.push(`file: ${error}`));
    local.on("request", (request) => {
      if (!/^(file|data):/.test(request.url()))
        foreign.push(request.url());
    });
    await browseUnder(local, "en-US");
    await local.goto(pathToFileURL(join(resolve(siteDir), "index.html")).href);
    await local.waitForSelector("html[data-ready=true]", { timeout: 20000 });
    for (const [id, input] of [["Edit1", "155"], ["Edit2", "3.8"], ["Edit3", "7"]])
      await local.$eval(`#${id}`, (element, text) => { element.value = text; }, input);
    await local.click("#Button2");
    assert.equal(await local.$eval("#Edit4", (element) => element.value), "129.4622");
    await local.close();
  });

  await check("the page made no request beyond its own site and raised no error", async () => {
    assert.deepEqual(foreign, []);
    assert.deepEqual(pageErrors, []);
  });
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

console.log(failures.length === 0 ? "all passed" : `${failures.length} failed`);
process.exit(failures.length === 0 ? 0 : 1);
