// The casts log: each Result kept with its time, reel, turns, the design's
// figure and the estimate, and the best and average of this outing. The log
// is read from the store a page at a time, newest first: a few seasons of
// casts open as fast as a few. What is read is kept, and this tab's own
// writes change it in place: keeping or deleting a cast reads nothing again.
import { button, buttonRow, h, replaceContent, section } from "./kit_elements.js";
import { metresOf, metresPer, oneDecimal, typedNumber } from "./kit_numbers.js";
import { kitTextNodes, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_view.js").KitPart} KitPart */
/** @typedef {import("./kit_records.js").Cast} Cast */

/**
 * Whether a cast comes before another in the log, newest first, as the
 * store's index orders them.
 * @param {{ time: string, id: string }} cast
 * @param {{ time: string, id: string }} other
 */
const newer = (cast, other) => cast.time > other.time || (cast.time === other.time && cast.id > other.id);

// An outing is the casts of the last twelve hours.
const outingLength = 12 * 3600 * 1000;
// The log shows the latest casts, and older ones a page at a time on demand.
const pageSize = 50;
// What a date's toLocaleString shows, from one formatter made once.
/** @type {Intl.DateTimeFormatOptions} */
const dateAndTime = { year: "numeric", month: "numeric", day: "numeric", hour: "numeric", minute: "numeric",
  second: "numeric" };

/**
 * @param {import("./kit_session.js").KitSession} session
 * @returns {KitPart & { read: () => Promise<void> }}
 */
export function castsPart(session) {
  const outing = h("p", { id: "KitOuting" });
  const castList = h("ul", { id: "KitCasts" });
  const keepCast = button("KitKeepCast");
  const more = button("KitMoreCasts");
  more.hidden = true;
  const sections = [section("KitCastsSection", "KitCastsHeading", [buttonRow([keepCast]), outing, castList,
    buttonRow([more])])];
  /** Where the next page of older casts starts, or null when all are shown. */
  /** @type {[string, string] | null} */
  let next = null;
  // Only the latest reading is shown, however the readings' answers cross.
  let readings = 0;
  let reading = false;
  /** The casts in the list, newest first: the pages read, and this tab's writes since. */
  /** @type {Cast[]} */
  let shown = [];
  /** This outing's casts, as read and written since. */
  /** @type {Cast[]} */
  let recent = [];
  let loaded = false;

  // Each cast's entry, by id, kept while it reads the same: a change redraws
  // only the entries it changes, and the focus stays where it was.
  /** @type {Map<string, { reads: string, item: HTMLLIElement }>} */
  let entries = new Map();
  /** @type {{ locale: string, times: Intl.DateTimeFormat } | null} */
  let timeFormat = null;

  /** @param {string} time */
  function localTime(time) {
    if (timeFormat?.locale !== session.locale)
      timeFormat = { locale: session.locale, times: new Intl.DateTimeFormat(session.locale, dateAndTime) };
    return timeFormat.times.format(new Date(time));
  }

  /**
   * @param {Cast} cast
   * @param {Map<string, { reads: string, item: HTMLLIElement }>} kept  the entries drawn before
   */
  function keyedEntry(cast, kept) {
    const format = session.format;
    const language = session.language;
    const reel = session.data.reels.find((candidate) => candidate.id === cast.reel);
    const values = { time: localTime(cast.time),
      reel: reel?.name || session.t("noReel"), turns: typedNumber(cast.turns, format),
      design: typedNumber(cast.design, format),
      estimate: cast.estimate ? `≈ ${typedNumber(cast.estimate, format)} ${unitName(language, cast.unit)}` : "—" };
    const text = session.t("castEntry", values);
    const before = kept.get(cast.id);
    const reads = `${language} ${text}`;
    const item = before?.reads === reads ? before.item : entry(cast, language, values, text);
    entries.set(cast.id, { reads, item });
    return item;
  }

  /**
   * @param {Cast} cast
   * @param {number} language
   * @param {Record<string, string>} values
   * @param {string} text
   */
  function entry(cast, language, values, text) {
    const remove = button(`KitDelete-${cast.id}`);
    remove.textContent = session.t("delete");
    remove.setAttribute("aria-label", `${session.t("delete")}: ${text}`);
    remove.addEventListener("click", session.guarded(() => session.remove("casts", cast, text)));
    return h("li", {}, [h("span", {}, kitTextNodes(language, "castEntry", values, ["reel"])), remove]);
  }

  async function read() {
    const current = ++readings;
    reading = true;
    const since = new Date(Date.now() - outingLength).toISOString();
    try {
      const [page, outingCasts] = await Promise.all([session.store.castPage(pageSize), session.store.castsSince(since)]);
      if (current !== readings)
        return;
      shown = page.casts;
      recent = outingCasts;
      next = page.next;
      loaded = true;
    } finally {
      if (current === readings)
        reading = false;
    }
    draw();
  }

  function draw() {
    const kept = entries;
    entries = new Map();
    const items = shown.map((cast) => keyedEntry(cast, kept));
    // Only when the list changes: the entries kept are moved, never made again.
    if (items.length !== castList.children.length || items.some((item, index) => castList.children[index] !== item))
      replaceContent(castList, items);
    more.hidden = next === null;
    const since = new Date(Date.now() - outingLength).toISOString();
    showOuting(recent.filter((cast) => cast.time >= since));
  }

  // A write of this tab changes the casts kept as the store has: a cast put
  // goes in its place when it falls among those shown, one deleted goes.
  session.afterWrite.push((change) => {
    const put = /** @type {Cast[]} */ (change.put?.casts ?? []);
    const gone = new Set([...(change.remove?.casts ?? []), ...put.map((cast) => cast.id)]);
    if (gone.size === 0)
      return;
    // A reading still under way may have missed this write: it is made again.
    if (reading)
      read().catch((error) => session.drawFailed(error));
    shown = shown.filter((cast) => !gone.has(cast.id));
    recent = recent.filter((cast) => !gone.has(cast.id));
    for (const cast of put) {
      if (next === null || newer(cast, { time: next[0], id: next[1] })) {
        const at = shown.findIndex((other) => newer(cast, other));
        shown.splice(at < 0 ? shown.length : at, 0, cast);
      }
      recent.push(cast);
    }
  });

  /** @param {Cast[]} outingCasts */
  function showOuting(outingCasts) {
    const unit = session.settings.unit;
    let best = 0;
    let sum = 0;
    let count = 0;
    for (const cast of outingCasts) {
      if (cast.estimate === "")
        continue;
      const length = metresOf(cast.estimate, cast.unit, Number(cast.stickSpacing) || session.stickSpacing()) /
        metresPer[unit];
      best = Math.max(best, length);
      sum += length;
      ++count;
    }
    outing.textContent = count === 0 ? "" : session.t("outing", { best: oneDecimal(best, session.locale),
      average: oneDecimal(sum / count, session.locale), unit: unitName(session.language, unit) });
  }

  more.addEventListener("click", session.guarded(async () => {
    if (!next)
      return;
    const current = readings;
    const page = await session.store.castPage(pageSize, next);
    if (current !== readings)
      return;
    shown = [...shown, ...page.casts];
    next = page.next;
    draw();
  }));

  keepCast.addEventListener("click", session.guarded(async () => {
    const { turnsField, resultField } = session.fields;
    if (resultField.value === "0")
      return session.refuse(session.t("noResultYet"));
    const turns = session.readNumber(turnsField.value, "turns");
    const design = turns === null ? null : session.readNumber(resultField.value, "design");
    if (turns === null || design === null)
      return;
    const reel = session.chosenReel();
    const outcome = reel ? session.estimate() : null;
    const figure = outcome?.ok ? session.stored(outcome.value) : null;
    await session.keep("casts", { id: crypto.randomUUID(), time: new Date().toISOString(), reel: reel?.id || "",
      turns, design, estimate: figure ?? "", unit: session.settings.unit, stickSpacing: session.stickSpacingText() });
    session.announce(outing.textContent || "");
  }));

  return { sections, captions: [["KitCastsHeading", "casts"], ["KitKeepCast", "keepCast"], ["KitMoreCasts", "moreCasts"]],
    labels: [], draws: ["casts", "reels"], read,
    show() {
      if (loaded || reading)
        draw();
      else
        read().catch((error) => session.drawFailed(error));
    } };
}
