// Whether Chromium's CPU throttling, which the slow-phone bench uses, reaches
// a dedicated worker, and what 20,000 IndexedDB adds cost from the page's
// thread and from a worker: the same busy loop and the same adds (in
// transactions of 2,000, as an import's steps) in the page and in a worker,
// the page at full speed and slowed four times.
// Usage: node bench/web_worker_throttling.mjs [RUNS]
//   (after `cmake --workflow --preset web`, which installs puppeteer-core)
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";

const root = resolve(import.meta.dirname, "..");
const runs = Number(process.argv[2] || 3);
const puppeteer = createRequire(join(root, "build/web/tests/web/npm/package.json"))("puppeteer-core");

// What both threads run: a busy loop, and adds timed by the calls' own time
// on the thread and to the last commit.
const shared = `
function busy(count) { let x = 0; for (let i = 0; i < count; ++i) x = (x * 31 + i) % 1000003; return x; }
async function adds(name, count, perTransaction) {
  const database = await new Promise((opened, failed) => {
    const request = indexedDB.open(name, 1);
    request.onupgradeneeded = () => request.result.createObjectStore("casts", { keyPath: "id" });
    request.onsuccess = () => opened(request.result);
    request.onerror = () => failed(request.error);
  });
  const start = performance.now();
  let calls = 0;
  const commits = [];
  for (let done = 0; done < count;) {
    const from = performance.now();
    const transaction = database.transaction("casts", "readwrite");
    const store = transaction.objectStore("casts");
    for (const end = Math.min(count, done + perTransaction); done < end; ++done)
      store.add({ id: "k" + done, time: new Date(Date.UTC(2024, 0, 1) + done * 60000).toISOString(), reel: "",
                  turns: "100", design: "129.4622", estimate: "", unit: "m", stickSpacing: "" });
    calls += performance.now() - from;
    commits.push(new Promise((committed, failed) => {
      transaction.oncomplete = committed;
      transaction.onabort = () => failed(transaction.error);
    }));
    await new Promise((turn) => setTimeout(turn, 0));
  }
  await Promise.all(commits);
  database.close();
  return { total: performance.now() - start, calls };
}`;
const files = {
  "/": ["text/html", "<!doctype html><meta charset=utf-8><title>worker</title><script src=shared.js></script>"],
  "/shared.js": ["text/javascript", shared],
  "/worker.js": ["text/javascript", `importScripts("shared.js");
onmessage = async ({ data }) => postMessage(data.busy ? (() => { const start = performance.now(); busy(data.busy);
  return performance.now() - start; })() : await adds(data.name, 20000, 2000));`],
};
const server = createServer((request, response) => {
  const file = files[/** @type {keyof typeof files} */ (request.url)];
  response.writeHead(file ? 200 : 404, file ? { "Content-Type": file[0] } : {});
  response.end(file?.[1]);
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const browser = await puppeteer.launch({
  executablePath: process.env.BRIXO_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
});
const load = () => readFileSync("/proc/loadavg", "utf8").split(" ")[0];
console.log("ms; busy loop of 2e7 steps; 20,000 adds: to the last commit (the calls' own time on their thread)");
for (let run = 0; run < runs; ++run) {
  for (const rate of [1, 4]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    const created = new Promise((made) => page.once("workercreated", made));
    await page.evaluate(() => { window.worker = new Worker("worker.js"); });
    const worker = await created;
    const refused = await worker.client.send("Emulation.setCPUThrottlingRate", { rate })
      .then(() => "taken", (error) => `refused (${error.message.replace(/^.*: /, "")})`);
    const ask = (message) => page.evaluate((sent) => new Promise((answered) => {
      window.worker.onmessage = ({ data }) => answered(data);
      window.worker.postMessage(sent);
    }), message);
    const pageBusy = await page.evaluate(() => { const start = performance.now(); busy(2e7); return performance.now() - start; });
    const workerBusy = await ask({ busy: 2e7 });
    const pageAdds = await page.evaluate(() => adds("page", 20000, 2000));
    const workerAdds = await ask({ name: "worker" });
    console.log(`CPU slowed ${rate}x, load ${load()}: busy page ${pageBusy.toFixed(0)}, worker ${workerBusy.toFixed(0)}; ` +
                `adds page ${pageAdds.total.toFixed(0)} (${pageAdds.calls.toFixed(0)}), ` +
                `worker ${workerAdds.total.toFixed(0)} (${workerAdds.calls.toFixed(0)}); the worker's own slowing ${refused}`);
    await context.close();
  }
}
await browser.close();
server.close();
