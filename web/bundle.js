// Bundles the page's modules for the site: each entry becomes one classic
// script, since a browser refuses ES modules on a page opened from a local
// folder. Third-party modules come from node_modules, at the lock file's
// versions, inside the bundles.
// Usage: node bundle.js SITE_DIR
import { build } from "esbuild";
import { fileURLToPath } from "node:url";
import { dirname, join } from "node:path";

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error("usage: node bundle.js SITE_DIR");
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const bundles = [
  { entry: "page/src/main.js", output: "brixo.js" },
  { entry: "page/src/kit.js", output: "kit.js", globalName: "brixoKit" },
];

await Promise.all(bundles.map(({ entry, output, globalName }) => build({
  entryPoints: [join(here, entry)],
  outfile: join(siteDir, output),
  bundle: true,
  format: "iife",
  globalName,
  target: "es2022",
  legalComments: "inline",
  logLevel: "warning",
})));
