// The kit's settings: the chosen reel, the unit lengths are shown in and the
// spacing of the angler's sticks. They are choices about the view, not
// records, so they live beside the page's language in local storage and not
// in the export. What is unreadable or unknown there is left at its default.
import { defaultStickSpacing, isPlainNumber } from "./kit_records.js";

const settingsKey = "brixo.kit";

/** @typedef {{ reel: string, unit: "m" | "yd" | "ft", spacing: string, spacingUnit: "m" | "ft" }} KitSettings */

/** @returns {KitSettings} */
export const defaultSettings = () => ({ reel: "", unit: /** @type {const} */ ("m"), spacing: defaultStickSpacing.length,
  spacingUnit: defaultStickSpacing.unit });

/**
 * The settings as stored, each one checked.
 * @param {string | null} stored
 * @returns {KitSettings}
 */
export function settingsFrom(stored) {
  const settings = defaultSettings();
  /** @type {Record<string, unknown>} */
  let read = {};
  try {
    const parsed = JSON.parse(stored || "{}");
    if (parsed && typeof parsed === "object")
      read = parsed;
  } catch (error) {
    console.warn("Brixo's kit settings are unreadable:", error);
  }
  if (typeof read.reel === "string")
    settings.reel = read.reel;
  if (read.unit === "m" || read.unit === "yd" || read.unit === "ft")
    settings.unit = read.unit;
  if (typeof read.spacing === "string" && isPlainNumber(read.spacing) && Number(read.spacing) > 0)
    settings.spacing = read.spacing;
  if (read.spacingUnit === "m" || read.spacingUnit === "ft")
    settings.spacingUnit = read.spacingUnit;
  return settings;
}

/**
 * Whether a reel was chosen on an earlier visit: read at start without the
 * kit's code, which then loads to fill the calculator from it.
 */
export function reelChosenBefore() {
  try {
    return settingsFrom(localStorage.getItem(settingsKey)).reel !== "";
  } catch {
    return false;
  }
}

export function readSettings() {
  try {
    return settingsFrom(localStorage.getItem(settingsKey));
  } catch (error) {
    console.warn("Brixo's kit settings cannot be read:", error);
    return defaultSettings();
  }
}

/**
 * Throws when the browser refuses the write.
 * @param {KitSettings} settings
 */
export const writeSettings = (settings) => localStorage.setItem(settingsKey, JSON.stringify(settings));
