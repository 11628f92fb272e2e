// The kit's elements, made in the few shapes its view uses: a labelled field,
// a number field that raises the decimal keyboard, a unit choice, a button
// and a section with its heading.

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {Record<string, string>} [attributes]
 * @param {(Node | string)[]} [children]
 * @returns {HTMLElementTagNameMap[K]}
 */
export function h(tag, attributes = {}, children = []) {
  const made = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, value);
  for (const child of children)
    made.append(child);
  return made;
}

/**
 * Puts the nodes in place of what the parent holds, in one change of the
 * page, however many they are.
 * @param {Element} parent
 * @param {Iterable<Node | string>} nodes
 */
export function replaceContent(parent, nodes) {
  const fragment = document.createDocumentFragment();
  for (const node of nodes)
    fragment.append(node);
  parent.replaceChildren(fragment);
}

/**
 * A field with its label, whose text the view writes in the page's language.
 * @param {string} id
 * @param {HTMLInputElement | HTMLSelectElement} control
 */
export function labelled(id, control) {
  control.id = id;
  return h("div", { class: "kit-field" }, [h("label", { for: id }), control]);
}

export const numberInput = () => h("input", { type: "text", inputmode: "decimal", autocomplete: "off" });
export const textInput = () => h("input", { type: "text", autocomplete: "off" });

/**
 * A choice among values whose names the view writes in the page's language.
 * @param {readonly (LengthUnit | import("./kit_records.js").MeasuringMethod)[]} units
 */
export const unitSelect = (units) => h("select", {}, units.map((unit) => h("option", { value: unit })));

/** @param {string} id */
export const button = (id) => h("button", { type: "button", id });

/** @param {(Node | string)[]} children */
export const buttonRow = (children) => h("div", { class: "kit-buttons" }, children);

/**
 * @param {string} id
 * @param {string} headingId
 * @param {Node[]} children
 */
export const section = (id, headingId, children) =>
  h("section", { id, "aria-labelledby": headingId }, [h("h3", { id: headingId }), ...children]);
