// The language chosen last on this device, by its index; none before the
// first choice, when the page keeps the design's captions. A browser that
// refuses storage only loses the choice at the next visit.
const languageKey = "brixo.language";

/** @returns {number | null} */
export function storedLanguage() {
  try {
    const stored = localStorage.getItem(languageKey);
    const language = Number(stored);
    return stored !== null && Number.isInteger(language) && language >= 0 && language < languageCommandIds.length
      ? language : null;
  } catch {
    return null;
  }
}

/** @param {number} language */
export function storeLanguage(language) {
  try {
    localStorage.setItem(languageKey, String(language));
  } catch (error) {
    console.warn("Brixo cannot keep the chosen language:", error);
  }
}
