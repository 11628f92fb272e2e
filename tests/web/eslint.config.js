// The web tests' lint: the page's rules, from the page's own config, whose
// packages it uses.
import pageConfig, { webTests } from "../../web/eslint.config.js";

export default [...pageConfig, webTests];
