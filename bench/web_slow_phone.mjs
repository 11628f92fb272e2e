// The web page on a slow phone: fresh loads in headless Chromium with the CPU
// slowed four times (Chromium's own throttling) on a phone-sized screen. For
// each load: first contentful paint, the moment the page is ready (the module
// loaded, the Result button enabled), and the longest task up to one second
// after ready, which takes in the number format worked out while idle.
// Prints the median and the spread of each over the runs, and the time Result
// takes after a 5 MB paste (the field keeps 32,767 characters). Then the kit
// with a few seasons in it: importing 20,000 casts (the time to the report and
// the longest task meanwhile), opening the kit with them (pressed as soon as
// the page is ready, and again after it has been idle a moment), keeping a Result and
// deleting a cast, each timed from the press (the click's own time stamp, not
// the harness's steps before it) until the frame in which the log shows it.
// Usage: node bench/web_slow_phone.mjs [SITE_DIR] [RUNS] [--slowdown=N]
//        node bench/web_slow_phone.mjs kit RUNS SITE_DIR... [--slowdown=N]
//   (after `cmake --workflow --preset web`, which installs puppeteer-core)
// The second form runs the kit's part alone, RUNS times for each site in
// turns (A, B, A, B...), so that versions meet the same load on a shared
// machine, and prints each one's medians.
// With two or more site folders, only the loads, taken in turns (one of each
// site, then again), so that the machine's load falls on every site alike:
//   node bench/web_slow_phone.mjs /tmp/before/site build/web/web/site 11
// bench/floor_page is the floor: a line of text and a button, ready as its
// one inline script runs; what any page costs this browser on this machine.
//   node bench/web_slow_phone.mjs bench/floor_page build/web/web/site 11
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { extname, join, normalize, resolve } from "node:path";

const root = resolve(import.meta.dirname, "..");
const options = process.argv.slice(2).filter((argument) => argument.startsWith("--"));
const kitOnly = process.argv[2] === "kit";
const operands = process.argv.slice(kitOnly ? 3 : 2).filter((argument) => !argument.startsWith("--"));
const siteDirs = operands.filter((operand) => !/^\d+$/.test(operand)).map((dir) => resolve(dir));
if (siteDirs.length === 0)
  siteDirs.push(join(root, "build/web/web/site"));
const runs = Number(operands.find((operand) => /^\d+$/.test(operand)) || 21);
const slowdown = Number(options.find((option) => option.startsWith("--slowdown="))?.split("=")[1] || 4);
// How long the page is left idle after it is ready before the kit's second opening, in ms.
const idleMoment = 2000;
const puppeteer = createRequire(join(root, "build/web/tests/web/npm/package.json"))("puppeteer-core");

const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
                ".png": "image/png", ".jpg": "image/jpeg", ".webmanifest": "application/manifest+json",
                ".wasm": "application/wasm" };
// One local host per site, each its own origin.
const serve = (siteDir) => createServer((request, response) => {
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
const servers = siteDirs.map(serve);
await Promise.all(servers.map((server) => new Promise((done) => server.listen(0, "127.0.0.1", done))));
const origins = servers.map((server) => `http://127.0.0.1:${server.address().port}`);
const origin = origins[0];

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

async function load(site = origin) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  await page.evaluateOnNewDocument(observe);
  await page.goto(`${site}/`);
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

// Runs `act`, a press, in the page and waits until `done` holds there: the
// time from the click's time stamp to the animation frame in which it holds, in ms.
// The page looks at each frame from before the press: a watch set up after
// it (puppeteer's waitForFunction) would first wait for the harness's own
// round trips through a slowed page, and count them.
async function timed(page, act, done) {
  const holds = typeof done === "function" ? `(${done})()` : done;
  await page.evaluate(`(() => {
    window.brixoPress = null;
    window.brixoShown = null;
    document.addEventListener("click", (event) => { window.brixoPress = event.timeStamp; }, { capture: true, once: true });
    const look = () => {
      if (window.brixoPress !== null && (${holds}))
        window.brixoShown = performance.now();
      else
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  })()`);
  await act();
  await page.waitForFunction(() => window.brixoShown !== null, { timeout: 600000 });
  return page.evaluate(() => window.brixoShown - window.brixoPress);
}

// The import is timed from the file given to the input until its report.
async function timedImport(page, act, done) {
  const start = await page.evaluate(() => performance.now());
  await act();
  await page.waitForFunction(done, { timeout: 600000, polling: "raf" });
  return (await page.evaluate(() => performance.now())) - start;
}

async function kitSeasons(casts, siteOrigin = origin) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(observe);
  await page.goto(`${siteOrigin}/`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 60000 });
  await page.click("#KitCommand");
  await page.waitForSelector("#KitWindow[open]");
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  const header = "record,id,name,reel,time,turns,ratio,diameter_cm,fill_gap_mm,core_cm,capacity_m,length,unit," +
    "stick_spacing_m,design_m,notes,retired,format";
  const start = Date.UTC(2024, 0, 1);
  const rows = Array.from({ length: casts }, (_, index) =>
    `cast,k${index},,,${new Date(start + index * 60000).toISOString()},100,,,,,,,m,,129.4622,,,2`);
  const file = join(mkdtempSync(join(tmpdir(), "brixo-bench-")), "seasons.csv");
  writeFileSync(file, [header, ...rows, ""].join("\r\n"));
  const tasksBefore = await page.evaluate(() => window.brixoBench.tasks.length);
  const input = await page.$("#KitImportFile");
  const imported = await timedImport(page, () => input.uploadFile(file), () => document.querySelector("#KitImportReport p"));
  const importTask = await page.evaluate((from) => Math.max(0, ...window.brixoBench.tasks.slice(from)
    .map(([, duration]) => duration)), tasksBefore);
  // Opened twice after a reload: pressed as soon as the page is ready, while
  // its idle work may still be under way, and pressed after the page has been
  // idle a moment, as an angler opening the kit at the water would.
  const openAfterReload = async (idle) => {
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await page.reload();
    await page.waitForSelector("html[data-ready=true]", { timeout: 60000 });
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowdown });
    await new Promise((done) => setTimeout(done, idle));
    const took = await timed(page, () => page.click("#KitCommand"),
                             () => document.querySelectorAll("#KitCasts li").length === 50);
    await page.click("#KitWindow .close");
    return took;
  };
  const opened = await openAfterReload(0);
  const openedIdle = await openAfterReload(idleMoment);
  for (const [id, typed] of [["Edit1", "100"], ["Edit2", "5.2"], ["Edit3", "5.5"]])
    await page.$eval(`#${id}`, (field, text) => { field.value = text; }, typed);
  await page.click("#Button2");
  await page.click("#KitCommand");
  const first = () => document.querySelector("#KitCasts li span")?.textContent;
  const before = await page.evaluate(first);
  const kept = await timed(page, () => page.click("#KitKeepCast"),
                           `document.querySelector("#KitCasts li span")?.textContent !== ${JSON.stringify(before)}`);
  const deleted = await timed(page, () => page.click("#KitCasts li button"),
                              `document.querySelector("#KitCasts li span")?.textContent === ${JSON.stringify(before)}`);
  await context.close();
  return { imported, importTask, opened, openedIdle, kept, deleted };
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const loadAverage = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");
const printLoads = (samples) => {
  for (const [name, key] of [["first contentful paint", "paint"], ["ready", "ready"],
                             ["longest task until 1 s after ready", "longest"]]) {
    const values = samples.map((sample) => sample[key]);
    console.log(`${name.padEnd(36)} ${median(values).toFixed(0).padStart(5)}  ` +
                `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)}`);
  }
};

const kitFigures = [["import 20,000 rows", "imported"], ["longest task while importing", "importTask"],
                    ["open the kit as soon as ready", "opened"],
                    [`open the kit ${idleMoment / 1000} s after ready`, "openedIdle"],
                    ["keep a Result", "kept"], ["delete a cast", "deleted"]];

if (kitOnly) {
  const results = siteDirs.map(() => []);
  for (let run = 0; run < runs; ++run) {
    for (const [index, site] of origins.entries())
      results[index].push(await kitSeasons(20000, site));
  }
  await browser.close();
  servers.forEach((server) => server.close());
  console.log(`The kit with 20,000 casts, CPU slowed ${slowdown}x, ${runs} runs of each in turns (ms: median, min-max)`);
  for (const [index, dir] of siteDirs.entries()) {
    console.log(dir);
    for (const [name, key] of kitFigures) {
      const values = results[index].map((result) => result[key]);
      console.log(`  ${name.padEnd(34)} ${median(values).toFixed(0).padStart(6)}  ` +
                  `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)}`);
    }
  }
  process.exit(0);
}

if (siteDirs.length > 1) {
  const loadsBefore = loadAverage();
  await load();  // the browser's own first start, not counted
  const samples = siteDirs.map(() => []);
  for (let run = 0; run < runs; ++run) {
    for (const [index, site] of origins.entries())
      samples[index].push(await load(site));
  }
  await browser.close();
  servers.forEach((server) => server.close());
  console.log(`${runs} fresh loads of each site in turns at 360 x 740, CPU slowed ${slowdown}x ` +
              `(ms: median, min-max); load average ${loadsBefore} before, ${loadAverage()} after`);
  for (const [index, siteDir] of siteDirs.entries()) {
    console.log(siteDir);
    printLoads(samples[index]);
  }
  process.exit(0);
}

const samples = [];
await load();  // the browser's own first start, not counted
for (let run = 0; run < runs; ++run)
  samples.push(await load());
const pastes = [];
for (let run = 0; run < 5; ++run)
  pastes.push(await hugePaste());
const seasons = await kitSeasons(20000);
await browser.close();
servers.forEach((server) => server.close());

console.log(`${runs} fresh loads at 360 x 740, CPU slowed ${slowdown}x (ms: median, min-max)`);
printLoads(samples);
console.log(`${"5 MB paste, then Result (5 runs)".padEnd(36)} ${median(pastes).toFixed(0).padStart(5)}  ` +
            `${Math.min(...pastes).toFixed(0)}-${Math.max(...pastes).toFixed(0)}`);
console.log(`The kit with 20,000 casts, CPU slowed ${slowdown}x (ms; targets: import under 3000 with no task over 200,`);
console.log("opening under 300, keeping or deleting one under 100)");
for (const [name, key] of kitFigures)
  console.log(`${name.padEnd(36)} ${seasons[key].toFixed(0).padStart(5)}`);
