// The page's elements, found by their code names through page_names.js, which
// the build generates from the design table, and the live region that reads
// out new results.

/** @param {string} id */
export function byId(id) {
  const found = document.getElementById(id);
  if (!found)
    throw new Error(`the page has no element ${id}`);
  return found;
}

/**
 * @template {HTMLElement} T
 * @param {string} id
 * @param {new () => T} type
 * @returns {T}
 */
export function byIdAs(id, type) {
  const found = byId(id);
  if (!(found instanceof type))
    throw new Error(`the page's element ${id} is not a ${type.name}`);
  return found;
}

/** @param {string} codeName */
export const element = (codeName) => byId(pageIds[codeName]);

/**
 * @template {HTMLElement} T
 * @param {string} codeName
 * @param {new () => T} type
 * @returns {T}
 */
export const elementAs = (codeName, type) => byIdAs(pageIds[codeName], type);

/**
 * A new result, or a failure, read out without taking the focus.
 * @param {string} text
 */
export function announce(text) {
  const announcement = byId("Announcement");
  // The same text again would not count as a change.
  announcement.textContent = announcement.textContent === text ? `${text}\u00a0` : text;
}

/**
 * A write whose key the page does not know is an error, never a skipped write.
 * @param {string} key
 * @param {string} text
 */
export function writeCaption(key, text) {
  if (!(key in captionTargets))
    throw new Error(`the caption write ${key} has no place on the page`);
  const target = captionTargets[key];
  if (target === null)
    return;
  byId(target).textContent = text;
  if (target === pageIds.mainWindowTitle)
    document.title = text;
}
