// The chosen reel's calibration as a small chart: distance against crank
// turns, the catalogue's straight line, the estimate's curve with its band, the
// measured casts and the cast just estimated; and the same figures as a table
// for a screen reader. Every figure is the core's, asked of the same binding
// as the estimate line at a handful of turn counts; the page only places them.
// Series differ by dash and marker shape and are drawn in the text's colour,
// so that forced colours keep them apart.
import { h, replaceContent, section } from "./kit_elements.js";
import { lengthIn, metresOf, oneDecimal, typedNumber } from "./kit_numbers.js";
import { kitTextNodes, unitName } from "./kit_texts.js";

/** @typedef {import("./kit_session.js").KitSession} KitSession */
/** @typedef {import("./kit_records.js").Reel} Reel */
/** @typedef {import("./kit_texts.js").TextKey} TextKey */

/**
 * One place on the chart: its turns as the page writes them, the core's texts
 * for the catalogue and the estimate there (null where the core has no answer),
 * and the measured length, if any, in the angler's unit (NaN for none) and
 * as the table writes it.
 * @typedef {object} ChartPoint
 * @property {TextKey} kind
 * @property {number} turns
 * @property {string} turnsText
 * @property {SpoolOutcome} catalogue
 * @property {SpoolOutcome} estimate
 * @property {number} measured
 * @property {string} measuredText
 */

const svgSpace = "http://www.w3.org/2000/svg";
/** The chart's own units: the box it is drawn in, scaled to the width the kit gives it. */
const width = 320;
const height = 200;
const margin = { left: 40, right: 18, top: 10, bottom: 34 };
/** The curve's turns run this far past the longest count. */
const headroom = 1.2;
/** About this many steps of turns along the curve. */
const steps = 7;

/**
 * @param {string} tag
 * @param {Record<string, string | number>} [attributes]
 * @param {(Node | string)[]} [children]
 */
function svg(tag, attributes = {}, children = []) {
  const made = document.createElementNS(svgSpace, tag);
  for (const [name, value] of Object.entries(attributes))
    made.setAttribute(name, String(value));
  made.append(...children);
  return made;
}

/**
 * The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least `rough`.
 * @param {number} rough
 */
export function roundStep(rough) {
  const power = 10 ** Math.floor(Math.log10(rough));
  return [1, 2, 2.5, 5, 10].map((factor) => factor * power).find((step) => step >= rough * (1 - 1e-9)) ?? 10 * power;
}

/**
 * The turn counts the curve is asked at: from 0, in round steps, to past the
 * longest of `counts`.
 * @param {number[]} counts
 */
export function sampleTurns(counts) {
  const top = Math.max(...counts.filter((count) => count > 0), 0) * headroom || 100;
  const step = roundStep(top / steps);
  return Array.from({ length: Math.ceil(top / step - 1e-9) + 1 }, (_, index) => Number((index * step).toFixed(6)));
}

/** A marker for each kind of point, drawn at (x, y) in the text's colour; the same in the legend. */
const markers = {
  /** @param {number} x @param {number} y */
  chartMeasured: (x, y) => svg("rect", { class: "kit-chart-chartMeasured", x: x - 4, y: y - 4, width: 8, height: 8,
    fill: "none", stroke: "currentColor", "stroke-width": 1.5 }),
  /** @param {number} x @param {number} y */
  chartThisCast: (x, y) => svg("path", { class: "kit-chart-chartThisCast",
    d: `M${x} ${y - 6}L${x + 6} ${y}L${x} ${y + 6}L${x - 6} ${y}Z`, fill: "currentColor", stroke: "currentColor" }),
};

/** Each line's look: solid for the estimate, dashed for the catalogue, dotted for the band. */
const lineLooks = {
  chartCatalogue: { "stroke-width": 1.5, "stroke-dasharray": "8 4" },
  chartEstimate: { "stroke-width": 2 },
  chartBand: { "stroke-width": 1.5, "stroke-dasharray": "2 3" },
};

/**
 * @param {keyof typeof lineLooks} kind
 * @param {string} points  "x,y x,y …"
 */
const line = (kind, points) =>
  svg("polyline", { class: `kit-chart-${kind}`, points, fill: "none", stroke: "currentColor", ...lineLooks[kind] });

/**
 * @param {KitSession} session
 * @param {Reel} reel
 * @returns {ChartPoint[]}
 */
function chartPoints(session, reel) {
  const format = session.format;
  const unit = session.settings.unit;
  const spacing = session.stickSpacing();
  const casts = session.calibrationsOf(reel.id);
  const query = session.spoolQuery(casts, unit);
  // The catalogue's figure: turns × π × rim × ratio, nothing known of the spool.
  const catalogueQuery = { ...session.spoolQuery([], unit), fillGap: "0", core: "", capacity: "" };
  /**
   * @param {string} turnsText  as the page writes it
   * @param {TextKey} kind
   * @param {number} [measured]
   * @returns {ChartPoint}
   */
  const ask = (turnsText, kind, measured = Number.NaN) => ({
    kind, turnsText, measured, measuredText: Number.isNaN(measured) ? "" : oneDecimal(measured, session.locale),
    turns: Number(session.stored(turnsText) ?? Number.NaN),
    catalogue: session.brixo.spoolEstimate({ ...catalogueQuery, turns: turnsText }, format.decimal, format.group),
    estimate: session.brixo.spoolEstimate({ ...query, turns: turnsText }, format.decimal, format.group),
  });
  const measuredPoints = casts.map((cast) => ask(typedNumber(cast.turns, format), "chartMeasured",
    Number(lengthIn(metresOf(cast.length, cast.unit, Number(cast.stickSpacing) || spacing), unit, spacing))));
  const typed = session.fields.turnsField.value;
  const thisCast = session.fields.resultField.value !== "0" ? [ask(typed, "chartThisCast")] : [];
  const shown = thisCast.filter((point) => point.turns > 0 && point.estimate.ok);
  const curve = sampleTurns([...measuredPoints, ...shown].map((point) => point.turns))
    .map((turns) => ask(typedNumber(String(turns), format), "chartCurve"));
  return [...curve, ...measuredPoints, ...shown];
}

/**
 * @param {KitSession} session
 * @returns {import("./kit_view.js").KitPart}
 */
export function chartPart(session) {
  const picture = svg("svg", { id: "KitChartPicture", viewBox: `0 0 ${width} ${height}`, "aria-hidden": "true",
    focusable: "false" });
  const legend = h("ul", { id: "KitChartLegend", class: "kit-chart-legend" });
  const caption = h("caption");
  const table = h("table", { id: "KitChartFigures", class: "visually-hidden" });
  const chart = section("KitChart", "KitChartHeading", [picture, legend, table]);
  chart.classList.add("kit-chart");

  /** @param {ChartPoint[]} points */
  function draw(points) {
    const read = (/** @type {string} */ text) => Number(session.stored(text) ?? Number.NaN);
    const answered = (/** @type {ChartPoint} */ point, /** @type {"catalogue" | "estimate"} */ which) => {
      const outcome = point[which];
      return outcome.ok ? { value: read(outcome.value), band: read(outcome.band) } : null;
    };
    const curve = points.filter((point) => point.kind === "chartCurve");
    const xTop = Math.max(...curve.map((point) => point.turns));
    const heights = points.flatMap((point) => {
      const estimate = answered(point, "estimate");
      const catalogue = answered(point, "catalogue");
      return [estimate ? estimate.value + estimate.band : 0, catalogue ? catalogue.value : 0,
        Number.isNaN(point.measured) ? 0 : point.measured];
    });
    const yStep = roundStep(Math.max(...heights, 1) / 4);
    const yTop = Math.ceil(Math.max(...heights, 1) / yStep - 1e-9) * yStep;
    const plotWidth = width - margin.left - margin.right;
    const plotHeight = height - margin.top - margin.bottom;
    const x = (/** @type {number} */ turns) => (margin.left + turns / xTop * plotWidth).toFixed(1);
    const y = (/** @type {number} */ length) =>
      (margin.top + plotHeight - Math.min(Math.max(length, 0), yTop) / yTop * plotHeight).toFixed(1);
    const linePoints = (/** @type {"catalogue" | "estimate"} */ which, /** @type {number} */ side) =>
      curve.flatMap((point) => {
        const answer = answered(point, which);
        return answer ? [`${x(point.turns)},${y(answer.value + side * answer.band)}`] : [];
      }).join(" ");

    const ticks = [];
    const locale = session.locale;
    const number = (/** @type {number} */ value) => new Intl.NumberFormat(locale).format(value);
    const label = (/** @type {Record<string, string | number>} */ where, /** @type {string} */ text) =>
      svg("text", { fill: "currentColor", "font-size": 11, ...where }, [text]);
    for (const [index, point] of curve.entries()) {
      if (curve.length <= 8 || index % 2 === 0)
        ticks.push(label({ x: x(point.turns), y: height - margin.bottom + 14, "text-anchor": "middle" },
                         number(point.turns)));
    }
    for (let length = 0; length <= yTop + 1e-9; length += yStep)
      ticks.push(label({ x: margin.left - 4, y: Number(y(length)) + 4, "text-anchor": "end" }, number(length)));
    ticks.push(label({ x: margin.left + plotWidth / 2, y: height - 4, "text-anchor": "middle" },
                     session.t("chartTurns")));
    ticks.push(label({ x: margin.left + 4, y: margin.top + 10 }, unitName(session.language, session.settings.unit)));
    const axes = svg("path", { class: "kit-chart-axes", fill: "none", stroke: "currentColor",
      d: `M${margin.left} ${margin.top}V${margin.top + plotHeight}H${margin.left + plotWidth}` });
    const marks = points.filter((point) => point.kind !== "chartCurve").map((point) => {
      const estimate = answered(point, "estimate");
      const length = point.kind === "chartMeasured" ? point.measured : estimate ? estimate.value : Number.NaN;
      return markers[/** @type {keyof typeof markers} */ (point.kind)](Number(x(point.turns)), Number(y(length)));
    });
    replaceContent(picture, [axes, ...ticks, line("chartCatalogue", linePoints("catalogue", 0)),
      line("chartBand", linePoints("estimate", 1)), line("chartBand", linePoints("estimate", -1)),
      line("chartEstimate", linePoints("estimate", 0)), ...marks]);
  }

  function showLegend() {
    /** @type {[TextKey, Element][]} */
    const entries = [
      ["chartCatalogue", line("chartCatalogue", "2,8 30,8")], ["chartEstimate", line("chartEstimate", "2,8 30,8")],
      ["chartBand", line("chartBand", "2,8 30,8")], ["chartMeasured", markers.chartMeasured(16, 8)],
      ["chartThisCast", markers.chartThisCast(16, 8)]];
    replaceContent(legend, entries.map(([key, sample]) => h("li", {}, [
      svg("svg", { viewBox: "0 0 32 16", "aria-hidden": "true", focusable: "false" }, [sample]),
      h("span", {}, [session.t(key)])])));
  }

  /**
   * @param {Reel} reel
   * @param {ChartPoint[]} points
   */
  function showTable(reel, points) {
    replaceContent(caption, kitTextNodes(session.language, "chartCaption",
                                         { reel: reel.name, unit: unitName(session.language, session.settings.unit) },
                                         ["reel"]));
    const headers = /** @type {TextKey[]} */ (["chartPoint", "chartTurns", "chartMeasuredLength", "chartCatalogue",
      "chartEstimate", "chartBand"]);
    const cell = (/** @type {SpoolOutcome} */ outcome, /** @type {"value" | "band"} */ field) =>
      (outcome.ok ? outcome[field] : "");
    replaceContent(table, [caption,
      h("thead", {}, [h("tr", {}, headers.map((key) => h("th", { scope: "col" }, [session.t(key)])))]),
      h("tbody", {}, points.map((point) => h("tr", { class: `kit-chart-row-${point.kind}` }, [
        h("th", { scope: "row" }, [session.t(point.kind)]),
        ...[point.turnsText, point.measuredText, cell(point.catalogue, "value"), cell(point.estimate, "value"),
          cell(point.estimate, "band")].map((text) => h("td", {}, [text]))])))]);
  }

  return {
    sections: [chart],
    captions: [["KitChartHeading", "chartHeading"]],
    labels: [],
    draws: ["reels", "calibrations"],
    show() {
      const reel = session.chosenReel();
      chart.hidden = reel === null;
      if (!reel)
        return;
      const points = chartPoints(session, reel);
      draw(points);
      showLegend();
      showTable(reel, points);
    },
  };
}
