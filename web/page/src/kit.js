// The kit's bundle, loaded when the kit is first opened: it hands the page
// one function, which builds the kit.
export { createKit } from "./kit/kit_view.js";
