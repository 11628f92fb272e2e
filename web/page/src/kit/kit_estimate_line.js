// The line-level estimate under the design's result. In the design's wide
// layout the calculator's panels are drawn at their places in a window of
// fixed size, so the line goes under the window; in the narrow layouts the
// panels stand one above the other, so it goes right under the panel with the
// result, not below the example.
import { h } from "./kit_elements.js";
import { typedNumber } from "./kit_numbers.js";
import { problemText, unitName } from "./kit_texts.js";

/** A band wider than this share of the estimate is worth narrowing. */
const wideShare = 0.03;
/** A second cast this much longer than the longest measured one is told apart from it. */
const secondCastStretch = 1.6;

/**
 * What would narrow the chosen reel's band most, asked of the core: the line
 * level typed, or a second cast measured by tape at another distance; null
 * when the band is narrow, or neither would narrow it.
 * @param {import("./kit_session.js").KitSession} session
 * @param {import("./kit_records.js").Reel} reel
 * @param {SpoolOutcome & { ok: true }} outcome
 * @returns {import("./kit_texts.js").TextKey | null}
 */
export function narrowingHint(session, reel, outcome) {
  const format = session.format;
  const read = (/** @type {string} */ text) => Number(session.stored(text) ?? Number.NaN);
  const band = read(outcome.band);
  if (outcome.uncalibrated || !(band > wideShare * read(outcome.value)))
    return null;
  const casts = session.calibrationsOf(reel.id);
  const longest = Math.max(...casts.map((cast) => Number(cast.turns)));
  const turns = longest * secondCastStretch;
  const query = { turns: session.fields.turnsField.value, ...session.spoolQuery(casts, session.settings.unit) };
  /** @type {[import("./kit_texts.js").TextKey, SpoolOutcome][]} */
  const candidates = [];
  if (reel.fillGap === "")
    candidates.push(["narrowLineLevel", session.brixo.spoolEstimate({ ...query, fillGap: "0" }, format.decimal, format.group)]);
  const reach = session.brixo.spoolEstimate({ ...session.spoolQuery(casts, "m"), turns: typedNumber(String(turns), format) },
                                            format.decimal, format.group);
  if (reach.ok) {
    const second = { id: "", reel: reel.id, time: "", turns: String(turns), length: String(read(reach.value)),
      unit: /** @type {const} */ ("m"), stickSpacing: "", method: /** @type {const} */ ("tape") };
    candidates.push(["narrowSecondCast", session.estimate([second])]);
  }
  let best = null;
  let narrowest = band;
  for (const [key, candidate] of candidates) {
    if (candidate.ok && read(candidate.band) < narrowest) {
      narrowest = read(candidate.band);
      best = key;
    }
  }
  return best;
}

/** @param {import("./kit_session.js").KitSession} session */
export function estimateLine(session) {
  const line = h("p", { id: "KitEstimate", class: "kit-estimate", hidden: "" });
  const hint = h("p", { id: "KitNarrow", class: "kit-estimate", hidden: "" });
  const resultPanel = session.fields.resultField.closest("fieldset");
  const client = resultPanel?.parentElement;
  const wideLayout = matchMedia(wideLayoutQuery);
  const place = () => (wideLayout.matches ? client : resultPanel)?.after(line, hint);
  place();
  wideLayout.addEventListener("change", place);

  return {
    show() {
      const reel = session.chosenReel();
      hint.hidden = true;
      if (!reel || session.fields.resultField.value === "0") {
        line.hidden = true;
        return;
      }
      const outcome = session.estimate();
      const count = session.calibrationsOf(reel.id).length;
      line.hidden = false;
      line.textContent = outcome.ok
        ? session.t(outcome.uncalibrated ? "fullSpool" : count > 1 ? "calibrated" : count === 1 ? "calibratedOnce"
          : "coreAndCapacity", { value: outcome.value,
          band: outcome.band, unit: unitName(session.language, session.settings.unit), count })
        : problemText(session.language, outcome.problem, outcome.text);
      const narrowing = outcome.ok ? narrowingHint(session, reel, outcome) : null;
      if (narrowing) {
        hint.hidden = false;
        hint.textContent = session.t(narrowing);
      }
    },
    /** What the line says, or "" when it is hidden. */
    text: () => (line.hidden ? "" : line.textContent || ""),
    /** What would narrow its band, or "" when nothing is suggested. */
    hint: () => (hint.hidden ? "" : hint.textContent || ""),
  };
}
