// Bundles the page's modules for the site: each entry becomes one classic
// script, since a browser refuses ES modules on a page opened from a local
// folder. Third-party modules come from node_modules, at the lock file's
// versions, inside the bundles.
// Usage: node bundle.js SITE_DIR
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { dirname, join } from "node:path";

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error("usage: node bundle.js SITE_DIR");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
/** @type {(entry: string, output: string, options?: import("esbuild").BuildOptions) => Promise<unknown>} */
const bundle = (entry, output, options) => build({
  entryPoints: [join(here, entry)],
  outfile: join(siteDir, output),
  bundle: true,
  format: "iife",
  target: "es2022",
  legalComments: "inline",
  logLevel: "warning",
  ...options,
});

// The page loads the kit's code only by its build's hash, so that a page of
// one build never runs another build's kit.
await bundle("page/src/kit.js", "kit.js", { globalName: "brixoKit" });
const kit = readFileSync(join(siteDir, "kit.js"));
/** @param {import("node:crypto").BinaryToTextEncoding} encoding */
const kitHash = (encoding) => createHash("sha256").update(kit).digest(encoding);
await bundle("page/src/main.js", "brixo.js", {
  define: { kitScript: JSON.stringify({ src: `kit.js?${kitHash("hex")}`, integrity: `sha256-${kitHash("base64")}` }) },
});
