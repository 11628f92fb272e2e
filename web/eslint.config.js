// The page's scripts, the build's bundling script and the node tests; the web
// tests' own config (tests/web/eslint.config.js) adds `webTests` to these.
import js from "@eslint/js";
import globals from "globals";

const pageNames = { pageIds: "readonly", languageCommandIds: "readonly", loadFailedTexts: "readonly",
                    captionTargets: "readonly", wideLayoutQuery: "readonly", numberFormatOf: "readonly",
                    createBrixo: "readonly", kitScript: "readonly", brixoWasmBase64: "readonly" };

export default [
  { ignores: ["node_modules/"] },
  js.configs.recommended,
  {
    rules: {
      "eqeqeq": "error",
      "no-var": "error",
      "prefer-const": "error",
      "no-shadow": "error",
      "no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
      "no-implicit-globals": "error",
    },
  },
  {
    files: ["page/src/**/*.js"],
    languageOptions: { globals: { ...globals.browser, ...pageNames } },
  },
  {
    files: ["page/number_format.js"],
    // Its function is the page's global, read by the page's script and by its own worker.
    languageOptions: { sourceType: "script", globals: { ...globals.browser, ...globals.worker } },
    rules: { "no-implicit-globals": "off" },
  },
  {
    files: ["page/service_worker.js"],
    // The build puts the site's files and the build's name before it; the
    // worker's global scope is its own.
    languageOptions: { sourceType: "script",
                       globals: { ...globals.serviceworker, siteFiles: "readonly", siteBuild: "readonly" } },
    rules: { "no-implicit-globals": "off" },
  },
  {
    files: ["*.js", "*.mjs", "page/tests/**/*.js", "page/tests/**/*.mjs"],
    // The tests run the page's modules under node, with an IndexedDB in memory.
    languageOptions: { globals: { ...globals.node, indexedDB: "readonly" } },
  },
];

// The web tests: node scripts that hand functions to puppeteer, which runs
// them in the page, with the browser's globals.
export const webTests = {
  files: ["*.mjs"],
  languageOptions: { globals: { ...globals.node, ...globals.browser, ...pageNames } },
};
