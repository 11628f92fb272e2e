// The page's WebAssembly module under node: its .wasm, beside the loader, is
// read from the file and handed over, since node's fetch takes no file path.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";

/** @param {string} modulePath the loader, brixo_web.js */
export function startModule(modulePath) {
  const createBrixo = createRequire(import.meta.url)(resolve(modulePath));
  return createBrixo({ wasmBinary: readFileSync(resolve(modulePath).replace(/\.js$/, ".wasm")) });
}
