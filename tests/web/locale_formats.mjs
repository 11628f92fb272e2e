// The separators of the locales the answer files name, as the desktop's tests
// have them (tests/calc/locale_formats.h): [decimal, group].
/** @type {Readonly<Record<string, [decimal: string, group: string]>>} */
export const formats = {
  C: [".", ","],
  en_US: [".", ","],
  es_ES: [",", "."],
  de_DE: [",", "."],
  fr_FR: [",", "\u202F"],
  de_CH: [".", "\u2019"],
};
