// Writes the WebAssembly module's bytes into a classic script, as base64 in
// `brixoWasmBase64`: a page opened from a local folder runs a script beside
// it, where the browser refuses to fetch the .wasm.
// Usage: node local_wasm.mjs MODULE.wasm OUTPUT.js
import { readFileSync, writeFileSync } from "node:fs";

const [wasm, output] = process.argv.slice(2);
if (!output) {
  console.error("usage: node local_wasm.mjs MODULE.wasm OUTPUT.js");
  process.exit(2);
}
const bytes = readFileSync(wasm).toString("base64");
writeFileSync(output, `"use strict";\nvar brixoWasmBase64 = "${bytes}";\n`);
