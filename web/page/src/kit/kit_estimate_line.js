// The line-level estimate under the design's result. In the design's wide
// layout the calculator's panels are drawn at their places in a window of
// fixed size, so the line goes under the window; in the narrow layouts the
// panels stand one above the other, so it goes right under the panel with the
// result, not below the example.
import { h } from "./kit_elements.js";
import { problemText, unitName } from "./kit_texts.js";

/** @param {import("./kit_session.js").KitSession} session */
export function estimateLine(session) {
  const line = h("p", { id: "KitEstimate", class: "kit-estimate", hidden: "" });
  const resultPanel = session.fields.resultField.closest("fieldset");
  const client = resultPanel?.parentElement;
  const wideLayout = matchMedia(wideLayoutQuery);
  const place = () => (wideLayout.matches ? client : resultPanel)?.after(line);
  place();
  wideLayout.addEventListener("change", place);

  return {
    show() {
      const reel = session.chosenReel();
      if (!reel || session.fields.resultField.value === "0") {
        line.hidden = true;
        return;
      }
      const outcome = session.estimate();
      const count = session.calibrationsOf(reel.id).length;
      line.hidden = false;
      line.textContent = outcome.ok
        ? session.t(count > 1 ? "calibrated" : count === 1 ? "calibratedOnce"
          : reel.core && reel.capacity ? "coreAndCapacity" : "fullSpool", { value: outcome.value,
          band: outcome.band, unit: unitName(session.language, session.settings.unit), count })
        : problemText(session.language, outcome.problem, outcome.text);
    },
    /** What the line says, or "" when it is hidden. */
    text: () => (line.hidden ? "" : line.textContent || ""),
  };
}
