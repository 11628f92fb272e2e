// What the parts of the kit's view share: the page they sit on, the texts in
// its language, the reels, calibrations and spots as last read from the store
// and kept up to date by each write, the settings, the chosen reel, and the
// questions the core answers about it.
import { decimalTimes, lengthIn, metresOf, metresPerText, metresPerTurnText, readTyped, typedNumber } from "./kit_numbers.js";
import { changed, removal } from "./kit_operations.js";
import { numberRanges, textLimits, withinRange } from "./kit_records.js";
import { readSettings, writeSettings } from "./kit_settings.js";
import { toldAlready, writeFailureText } from "./kit_storage.js";
import { kitText, problemText } from "./kit_texts.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_records.js").Calibration} Calibration */
/** @typedef {import("./kit_records.js").Reel} Reel */
/** @typedef {import("./kit_storage.js").KitStore} KitStore */
/** @typedef {import("./kit_storage.js").Change} Change */
/** @typedef {import("./kit_texts.js").TextKey} TextKey */

/**
 * What the kit takes from the page.
 * @typedef {object} KitContext
 * @property {BrixoModule} brixo
 * @property {() => number} language
 * @property {() => NumberFormat} numberFormat
 * @property {(dialog: HTMLDialogElement, focus: HTMLElement) => void} showModal
 * @property {(message: string) => void} reportError
 * @property {(text: string) => void} announce
 * @property {{ turnsField: HTMLInputElement, ratioField: HTMLInputElement, diameterField: HTMLInputElement, resultField: HTMLInputElement }} fields
 */

/**
 * Tells the angler, aloud and in the error report, that a write failed.
 * @param {KitContext} context
 * @returns {(error: unknown) => void}
 */
export const writeFailureReport = (context) => (error) => {
  console.warn("Brixo's kit could not write:", error);
  const message = kitText(context.language(), writeFailureText(error));
  context.announce(message);
  context.reportError(message);
};

/**
 * @param {number} value
 * @param {string} locale
 */
const oneOf = (value, locale) => new Intl.NumberFormat(locale).format(value);

/**
 * How closely a calibration cast's length was measured, in metres, by its
 * method: a tape or rangefinder to half a metre, distance sticks to half a
 * wrap of their spacing, pacing to a twentieth of the length; null for a cast
 * kept before the kit asked, which the core reads with its default.
 * @param {Calibration} cast
 * @param {number} metres  the cast's length
 * @param {number} spacing  metres per wrap of the sticks it was measured with
 * @returns {number | null}
 */
export function withinMetres(cast, metres, spacing) {
  switch (cast.method) {
  case "tape":
    return 0.5;
  case "sticks":
    return spacing / 2;
  case "paced":
    return metres * pacedShare;
  default:
    return null;
  }
}
/** A paced length is taken as known to this share of itself. */
export const pacedShare = 0.05;

/**
 * The flange diameter, cm, that a reel given by its retrieve per turn has,
 * R ÷ (π × ratio), to four decimals: for the design's figure, which needs a
 * diameter; the estimate takes the retrieve itself.
 * @param {Reel} reel
 */
export function flangeDiameter(reel) {
  const centimetres = Number(decimalTimes(decimalTimes(reel.retrieve, metresPerTurnText[reel.retrieveUnit || "cm"]), "100"));
  return String(Number((centimetres / (Math.PI * Number(reel.ratio))).toFixed(4)));
}

export class KitSession {
  /**
   * @param {KitContext} context
   * @param {KitStore} store
   * @param {KitData} data
   */
  constructor(context, store, data) {
    this.context = context;
    this.brixo = context.brixo;
    this.fields = context.fields;
    this.store = store;
    this.data = data;
    this.settings = readSettings();
    this.reportWriteFailure = writeFailureReport(context);
    /** Shows every part again; the view sets it once its parts are made. */
    this.showAll = () => {};
    /**
     * Shows again the parts that draw these kinds of record; the view sets it.
     * @type {(kinds: RecordKind[]) => void}
     */
    this.show = () => {};
    /**
     * Reads the casts log again, as the data changed elsewhere; the view sets it.
     * @type {() => Promise<void>}
     */
    this.readCasts = async () => {};
    /**
     * What follows each of this tab's writes, with the change made.
     * @type {((change: Change) => void)[]}
     */
    this.afterWrite = [];
    /**
     * Offers to undo a deletion; the view sets it.
     * @type {(undo: Change, text: string) => void}
     */
    this.offerUndo = () => {};
    // Another tab's change is read at once; one still in flight meets the
    // store's check of what a change requires.
    this.channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("brixo-kit") : null;
    this.channel?.addEventListener("message", () => {
      this.refresh().catch((error) => console.warn("Brixo's kit could not read another tab's change:", error));
    });
  }

  get language() {
    return this.context.language();
  }

  /**
   * @param {TextKey} key
   * @param {Record<string, string | number>} [values]
   */
  t(key, values) {
    return kitText(this.language, key, values);
  }

  /** Numbers in the browser's locale, as the calculator's fields have them. */
  get locale() {
    return navigator.language;
  }

  get format() {
    return this.context.numberFormat();
  }

  saveSettings() {
    try {
      writeSettings(this.settings);
    } catch (error) {
      this.reportWriteFailure(error);
    }
  }

  /** Metres from one stick to the other, exactly, in the stored form. */
  stickSpacingText() {
    return decimalTimes(this.settings.spacing, metresPerText[this.settings.spacingUnit]);
  }

  /** Metres from one stick to the other. */
  stickSpacing() {
    return Number(this.stickSpacingText());
  }

  /** The reels to choose from: those not deleted. */
  reels() {
    return this.data.reels.filter((reel) => reel.retired !== "1");
  }

  /** @returns {Reel | null} */
  chosenReel() {
    return this.reels().find((reel) => reel.id === this.settings.reel) || null;
  }

  /**
   * A typed number in the stored form, read as the calculator reads its
   * fields and within the field's range; null once the refusal has been shown.
   * @param {string} typed
   * @param {string} field  the record's field, whose range applies
   */
  readNumber(typed, field) {
    const reading = readTyped(this.brixo, typed, this.format);
    if (!reading.ok) {
      this.refuse(reading.text || problemText(this.language, "OutOfRange", ""));
      return null;
    }
    if (withinRange(field, reading.stored))
      return reading.stored;
    const [low, high] = numberRanges[field] ?? [0, 0];
    this.refuse(this.t("notInRange", { low: oneOf(low, this.locale), high: oneOf(high, this.locale) }));
    return null;
  }

  /**
   * A number the core wrote, or the angler typed, in the page's format, in the
   * stored form; null when the kit cannot keep it.
   * @param {string} text
   */
  stored(text) {
    const reading = readTyped(this.brixo, text, this.format);
    return reading.ok ? reading.stored : null;
  }

  /**
   * A typed name or notes, within their length and without a NUL; null once
   * the refusal has been shown.
   * @param {string} typed
   * @param {"name" | "notes"} field
   */
  readText(typed, field) {
    if (typed.length <= textLimits[field] && !typed.includes("\0"))
      return typed;
    this.refuse(this.t("textTooLong", { limit: textLimits[field] }));
    return null;
  }

  /**
   * The reel becomes the chosen one, and the calculator takes its ratio and
   * diameter.
   * @param {string} id
   */
  chooseReel(id) {
    this.settings.reel = id;
    this.saveSettings();
    this.fillCalculator();
    this.showAll();
  }

  /** The calculator takes the chosen reel's ratio and diameter, as typed in the page's format. */
  fillCalculator() {
    const reel = this.chosenReel();
    if (reel) {
      this.fields.ratioField.value = typedNumber(reel.ratio, this.format);
      this.fields.diameterField.value = typedNumber(reel.diameter || flangeDiameter(reel), this.format);
    }
  }

  /**
   * A reel's calibration casts, oldest first.
   * @param {string} reelId
   */
  calibrationsOf(reelId) {
    return this.data.calibrations.filter((cast) => cast.reel === reelId).sort((a, b) => a.time.localeCompare(b.time));
  }

  /**
   * The query the core answers for the chosen reel, with the calculator's
   * ratio and diameter as typed, and the casts in the given unit.
   * @param {Calibration[]} casts
   * @param {LengthUnit} unit
   * @param {string} [spacingText]  metres per wrap, when not today's sticks
   */
  spoolQuery(casts, unit, spacingText = this.stickSpacingText()) {
    const format = this.format;
    const reel = this.chosenReel();
    const spacing = Number(spacingText);
    /** @param {string} stored */
    const typed = (stored) => typedNumber(stored, format);
    const byRetrieve = reel !== null && reel.retrieve !== "";
    return {
      ratio: this.fields.ratioField.value,
      diameter: byRetrieve ? "" : this.fields.diameterField.value,
      retrieve: byRetrieve ? `${typed(reel.retrieve)}${reel.retrieveUnit}` : "",
      fillGap: reel ? typed(reel.fillGap) : "",
      core: reel ? typed(reel.core) : "",
      capacity: reel ? typed(reel.capacity) : "",
      casts: casts.map((cast) => {
        const metres = metresOf(cast.length, cast.unit, Number(cast.stickSpacing) || spacing);
        const within = withinMetres(cast, metres, Number(cast.stickSpacing) || spacing);
        return `${typed(cast.turns)}:${typed(lengthIn(metres, unit, spacing))}` +
          (within === null ? "" : `:${typed(lengthIn(within, unit, spacing))}`);
      }),
      unit,
      stickSpacing: `${typed(spacingText)}m`,
      rod: reel && reel.rod ? `${typed(reel.rod)}${reel.rodUnit}` : "",
    };
  }

  /**
   * The chosen reel's estimate for the turns in the calculator, with the
   * given casts besides those it is calibrated on.
   * @param {Calibration[]} [moreCasts]
   * @returns {SpoolOutcome}
   */
  estimate(moreCasts = []) {
    const reel = this.chosenReel();
    const casts = reel ? [...this.calibrationsOf(reel.id), ...moreCasts] : [];
    return this.brixo.spoolEstimate({ turns: this.fields.turnsField.value, ...this.spoolQuery(casts, this.settings.unit) },
                                    this.format.decimal, this.format.group);
  }

  /**
   * A part could not be drawn: said once, in the page's language, while the
   * other parts, Export among them, are drawn still.
   * @param {unknown} error
   */
  drawFailed(error) {
    console.warn("Brixo's kit could not draw a part:", error);
    this.refuse(this.t("drawFailed"));
  }

  /** @param {string} message */
  refuse(message) {
    this.context.announce(message);
    this.context.reportError(message);
  }

  /** @param {string} text  nothing is read out when it is empty */
  announce(text) {
    if (text)
      this.context.announce(text);
  }

  /**
   * @param {RecordKind} kind
   * @param {{ id: string } & Record<string, string>} record
   * @param {Change["requires"]} [requires]  what must still be there
   */
  async keep(kind, record, requires = {}) {
    await this.write({ put: { [kind]: [record] }, requires }, [kind]);
  }

  /**
   * Deletes a record, offers to undo it, and shows what it changed.
   * @param {RecordKind} kind
   * @param {{ id: string }} record  as last read
   * @param {string} what  the record as the angler knows it
   */
  async remove(kind, record, what) {
    const edit = removal(kind, record);
    await this.write(edit.change, [kind]);
    this.offerUndo(edit.undo, this.t("removed", { what }));
  }

  /**
   * Writes a change made elsewhere in the view, and makes it in the data in
   * memory too, as the store makes it: nothing is read again. The parts that
   * draw the kinds given show the change before the store has committed it,
   * which on a slow phone takes longer than the drawing; a write that fails
   * rejects, and the handler's guard reads back what the device holds.
   * @param {Change} change
   * @param {RecordKind[]} [drawn]  the kinds whose parts show the change at once
   */
  async write(change, drawn = []) {
    // The write's transaction is made first: a reading begun while it commits sees it.
    const committing = this.store.change(change);
    try {
      // The casts log is not held here.
      this.data = changed(this.data, { put: { ...change.put, casts: [] }, remove: { ...change.remove, casts: [] },
        requires: change.requires });
      for (const follow of this.afterWrite)
        follow(change);
      this.show(drawn);
    } catch (error) {
      // A failed commit has been told by the store already; this failure is the one left to tell.
      await committing.catch(() => {});
      throw error;
    }
    await committing;
    this.tellOtherTabs();
  }

  /** Every other open tab of the page reads the data again. */
  tellOtherTabs() {
    this.channel?.postMessage("changed");
  }

  /** Reads the data again, as another tab changed it, and shows it. */
  async refresh() {
    this.data = await this.store.readGear();
    await this.readCasts();
    this.showAll();
  }

  /**
   * A handler for an action that writes: a failed write has already been
   * reported by the store, any other failure is told here; the data is read again, so that what is shown is
   * what the device holds, and another failure reaches the angler too.
   * @param {() => Promise<void>} action
   */
  guarded(action) {
    return () => {
      action().catch(async (error) => {
        console.warn("Brixo's kit:", error);
        if (!toldAlready(error))
          this.refuse(this.t("actionFailed"));
        try {
          await this.refresh();
        } catch (again) {
          this.refuse(this.t("readFailed"));
          console.warn("Brixo's kit could not read its data again:", again);
        }
      });
    };
  }
}
