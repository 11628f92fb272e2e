// The web page on a slow phone: fresh loads in headless Chromium with the CPU
// slowed four times (Chromium's own throttling) on a phone-sized screen. For
// each load: first contentful paint, the moment the page is ready (the module
// loaded, the Result button enabled), and the longest task up to one second
// after ready, which takes in the number format worked out while idle.
// Prints the median and the spread of each over the runs, and the time Result
// takes after a 5 MB paste (the field keeps 32,767 characters).
// Usage: node bench/web_slow_phone.mjs [SITE_DIR] [RUNS]
//   (after `cmake --workflow --preset web`, which installs puppeteer-core)
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { extname, join, normalize, resolve } from "node:path";

const root = resolve(import.meta.dirname, "..");
const siteDir = resolve(process.argv[2] || join(root, "build/web/web/site"));
const runs = Number(process.argv[3] || 21);
const puppeteer = createRequire(join(root, "build/web/tests/web/npm/package.json"))("puppeteer-core");
const slowdown = 4;

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".png": "image/png", ".jpg": "image/jpeg", ".webmanifest": "application/manifest+json" };
const server = createServer((request, response) => {
  let path = normalize(new URL(request.url, "http://x").pathname);
  if (path.endsWith("/"))
    path += "index.html";
  try {
    const body = readFileSync(join(siteDir, path));
    response.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await puppeteer.launch({
  executablePath: process.env.BRIXO_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});

// Runs in the page before its own scripts: records long tasks and the moment
// the page declares itself ready.
function observe() {
  window.brixoBench = { tasks: [], ready: null };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      window.brixoBench.tasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask", buffered: true });
  new MutationObserver(() => {
    if (document.documentElement.dataset.ready && window.brixoBench.ready === null)
      window.brixoBench.ready = performance.now();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-ready"] });
}

async function load() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.evaluateOnNewDocument(observe);
  await page.goto(`${origin}/`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 60000 });
  await new Promise((done) => setTimeout(done, 1000 * slowdown));
  const result = await page.evaluate(() => ({
    paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
    ready: window.brixoBench.ready,
    longest: Math.max(0, ...window.brixoBench.tasks
      .filter(([start]) => start <= window.brixoBench.ready + 1000)
      .map(([, duration]) => duration)),
  }));
  await context.close();
  return result;
}

// A 5 MB paste into the turns field, which keeps its first 32,767 characters,
// then Result: the time the press takes, the CPU slowed as above.
async function hugePaste() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  await page.goto(`${origin}/`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 60000 });
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.focus("#Edit1");
  await page.$eval("#Edit1", (field) => field.select());
  await page.keyboard.sendCharacter("1".repeat(5 * 1024 * 1024));
  const pressed = await page.evaluate(() => {
    const start = performance.now();
    document.getElementById("Button2").click();
    return performance.now() - start;
  });
  await context.close();
  return pressed;
}

const samples = [];
await load();  // the browser's own first start, not counted
for (let run = 0; run < runs; ++run)
  samples.push(await load());
const pastes = [];
for (let run = 0; run < 5; ++run)
  pastes.push(await hugePaste());
await browser.close();
server.close();

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
console.log(`${runs} fresh loads at 360 x 740, CPU slowed ${slowdown}x (ms: median, min-max)`);
for (const [name, key] of [["first contentful paint", "paint"], ["ready", "ready"],
                           ["longest task until 1 s after ready", "longest"]]) {
  const values = samples.map((sample) => sample[key]);
  console.log(`${name.padEnd(36)} ${median(values).toFixed(0).padStart(5)}  ` +
              `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)}`);
}
console.log(`${"5 MB paste, then Result (5 runs)".padEnd(36)} ${median(pastes).toFixed(0).padStart(5)}  ` +
            `${Math.min(...pastes).toFixed(0)}-${Math.max(...pastes).toFixed(0)}`);
