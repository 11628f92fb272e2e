// The casts log: each Result kept with its time, reel, turns, the design's
// figure and the estimate, and the best and average of this outing.
import { button, buttonRow, h, section } from "./kit_elements.js";
import { metresOf, metresPer, oneDecimal, plainDecimal, typedNumber } from "./kit_numbers.js";
import { kitTextNodes, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_view.js").KitPart} KitPart */

// An outing is the casts of the last twelve hours.
const outingLength = 12 * 3600 * 1000;

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart}
 */
export function castsPart(session) {
  const outing = h("p", { id: "KitOuting" });
  const castList = h("ul", { id: "KitCasts" });
  const keepCast = button("KitKeepCast");
  const sections = [section("KitCastsSection", "KitCastsHeading", [buttonRow([keepCast]), outing, castList])];

  function show() {
    const format = session.format;
    const language = session.language;
    const names = new Map(session.data.reels.map((reel) => [reel.id, reel.name]));
    const casts = [...session.data.casts].sort((a, b) => b.time.localeCompare(a.time));
    castList.replaceChildren(...casts.map((cast) => {
      const values = { time: new Date(cast.time).toLocaleString(session.locale),
        reel: names.get(cast.reel) || session.t("noReel"), turns: typedNumber(cast.turns, format),
        design: typedNumber(cast.design, format),
        estimate: cast.estimate ? `≈ ${typedNumber(cast.estimate, format)} ${unitName(language, cast.unit)}` : "—" };
      const text = session.t("castEntry", values);
      const remove = button(`KitDelete-${cast.id}`);
      remove.textContent = session.t("delete");
      remove.setAttribute("aria-label", `${session.t("delete")}: ${text}`);
      remove.addEventListener("click", session.guarded(() => session.remove("casts", cast.id, text)));
      return h("li", {}, [h("span", {}, kitTextNodes(language, "castEntry", values, ["reel"])), remove]);
    }));
    const since = Date.now() - outingLength;
    const unit = session.settings.unit;
    const lengths = session.data.casts.filter((cast) => Date.parse(cast.time) >= since && cast.estimate !== "")
      .map((cast) => metresOf(cast.estimate, cast.unit, session.stickSpacing()) / metresPer[unit]);
    outing.textContent = lengths.length === 0 ? "" : session.t("outing", {
      best: oneDecimal(Math.max(...lengths), session.locale),
      average: oneDecimal(lengths.reduce((sum, length) => sum + length, 0) / lengths.length, session.locale),
      unit: unitName(language, unit) });
  }

  keepCast.addEventListener("click", session.guarded(async () => {
    const format = session.format;
    const { turnsField, resultField } = session.fields;
    if (resultField.value === "0")
      return session.refuse(session.t("noResultYet"));
    const turns = session.readNumber(turnsField.value, "turns");
    const design = turns === null ? null : session.readNumber(resultField.value, "design");
    if (turns === null || design === null)
      return;
    const reel = session.chosenReel();
    const outcome = reel ? session.estimate() : null;
    const figure = outcome?.ok ? plainDecimal(outcome.value, format) : null;
    await session.keep("casts", { id: crypto.randomUUID(), time: new Date().toISOString(), reel: reel?.id || "",
      turns, design, estimate: figure ?? "", unit: session.settings.unit, stickSpacing: session.stickSpacingText() });
    session.showAll();
    session.announce(outing.textContent || "");
  }));

  return { sections, captions: [["KitCastsHeading", "casts"], ["KitKeepCast", "keepCast"]], labels: [], show };
}
