// What the page tests share: a local host that serves a folder as a real host
// does, and the system's Chromium under puppeteer-core.
import { createServer } from "node:http";
import { readFileSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

/** @type {Readonly<Record<string, string>>} */
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
};

// Serves `dir` with Last-Modified and no Cache-Control, so that the browser
// keeps old files by its heuristic freshness as it does with a real host.
// `server.requests` lists each request's file (the site's root as index.html)
// and what asked for it (Sec-Fetch-Dest: "empty" for a script's fetch).
/**
 * @param {string} dir
 * @returns {Promise<PageServer>}
 */
export function serve(dir) {
  /** @type {[path: string, destination: string | undefined][]} */
  const requests = [];
  const server = createServer((request, response) => {
    let path = normalize(decodeURIComponent(new URL(request.url ?? "/", "http://x").pathname));
    if (path.endsWith("/"))
      path += "index.html";
    requests.push([path, request.headers["sec-fetch-dest"]]);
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
  const served = Object.assign(server, { requests });
  return new Promise((done) => served.listen(0, "127.0.0.1", () => done(served)));
}
/** @typedef {import("node:http").Server & { requests: [path: string, destination: string | undefined][] }} PageServer */

/** @param {import("node:http").Server} server */
export const originOf = (server) =>
  `http://127.0.0.1:${/** @type {import("node:net").AddressInfo} */ (server.address()).port}`;

/**
 * The system's Chromium, headless, with the profile in `profile`.
 * @param {string} profile
 */
export function launchChromium(profile) {
  return puppeteer.launch({
    executablePath: process.env.BRIXO_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
}
