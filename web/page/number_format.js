"use strict";
// The browser's decimal and group separators, as the desktop takes its
// locale's. Swiss locales group with U+2019 on the desktop; a browser that
// writes an apostrophe means the same mark.
/**
 * @param {string} locale
 * @returns {{ decimal: string, group: string }}
 */
function numberFormatOf(locale) {
  const parts = new Intl.NumberFormat(locale, { useGrouping: true }).formatToParts(1234567.5);
  /** @type {(type: Intl.NumberFormatPartTypes, fallback: string) => string} */
  const part = (type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
  const group = part("group", "");
  return { decimal: part("decimal", "."), group: group === "'" ? "\u2019" : group };
}

// As a worker it answers with the format of the locale it is sent: the first
// use of Intl costs a slow phone a tenth of a second, better spent off the
// page's thread.
if (typeof WorkerGlobalScope !== "undefined" && self instanceof WorkerGlobalScope)
  self.addEventListener("message", (event) =>
    self.postMessage(numberFormatOf(/** @type {MessageEvent<string>} */ (event).data)));
