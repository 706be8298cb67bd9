// The translator of parameter scripts written in today's JavaScript (ES2015 to ES2022) to
// the ECMAScript 5.1 that the interpreter runs, built from Babel and run inside the
// interpreter itself (after polyfills.js).
//
// translate(source) returns {code} with the ES5 text, or {message, line, column} for a
// syntax error (line and column count from 1). Scripts stay scripts: nothing is made
// strict and no module code is added; lines are kept, so errors point at the user's lines.
'use strict';

// Babel's parser matches a few sticky regular expressions, which the interpreter lacks. In
// this environment only (script environments keep the interpreter's RegExp), the constructor
// makes them from a global expression with an empty alternative: matched from lastIndex, it
// always matches there, and a match of the empty alternative is a failure. Everything else
// stays native, which keeps the parser's many other expressions fast.
(function () {
  var NativeRegExp = RegExp;
  function StickyRegExp(source, flags) {
    this.source = source;
    this.flags = flags;
    this.sticky = true;
    this.global = false;
    this.lastIndex = 0;
    this.anywhere = new NativeRegExp('(?:' + source + ')|()', flags.replace('y', '') + 'g');
  }
  StickyRegExp.prototype.exec = function (input) {
    var re = this.anywhere;
    re.lastIndex = this.lastIndex;
    var match = re.exec(input);
    if (match === null || match[match.length - 1] !== undefined) {
      this.lastIndex = 0;
      return null;
    }
    this.lastIndex = re.lastIndex;
    match.length -= 1;
    return match;
  };
  StickyRegExp.prototype.test = function (input) {
    return this.exec(input) !== null;
  };
  function PatchedRegExp(source, flags) {
    if (typeof flags === 'string' && flags.indexOf('y') >= 0) return new StickyRegExp(String(source), flags);
    return flags === undefined ? new NativeRegExp(source) : new NativeRegExp(source, flags);
  }
  PatchedRegExp.prototype = NativeRegExp.prototype;
  RegExp = PatchedRegExp; // eslint-disable-line no-global-assign
})();

var babel = require('@babel/core');

var plugins = [
  require('@babel/plugin-transform-numeric-separator'),
  require('@babel/plugin-transform-optional-catch-binding'),
  require('@babel/plugin-transform-logical-assignment-operators'),
  require('@babel/plugin-transform-nullish-coalescing-operator'),
  require('@babel/plugin-transform-optional-chaining'),
  require('@babel/plugin-transform-class-static-block'),
  require('@babel/plugin-transform-private-property-in-object'),
  require('@babel/plugin-transform-class-properties'),
  require('@babel/plugin-transform-private-methods'),
  require('@babel/plugin-transform-object-rest-spread'),
  require('@babel/plugin-transform-exponentiation-operator'),
  require('@babel/plugin-transform-template-literals'),
  require('@babel/plugin-transform-literals'),
  require('@babel/plugin-transform-unicode-escapes'),
  require('@babel/plugin-transform-function-name'),
  require('@babel/plugin-transform-arrow-functions'),
  require('@babel/plugin-transform-shorthand-properties'),
  require('@babel/plugin-transform-computed-properties'),
  require('@babel/plugin-transform-object-super'),
  require('@babel/plugin-transform-classes'),
  require('@babel/plugin-transform-new-target'),
  require('@babel/plugin-transform-spread'),
  require('@babel/plugin-transform-destructuring'),
  require('@babel/plugin-transform-parameters'),
  require('@babel/plugin-transform-for-of'),
  require('@babel/plugin-transform-block-scoping'),
];

var options = {
  sourceType: 'script',
  babelrc: false,
  configFile: false,
  browserslistConfigFile: false,
  retainLines: true,
  highlightCode: false,
  ast: false,
  sourceMaps: false,
  plugins: plugins,
};

// "unknown: Unexpected token (2:7)\n\n> code frame" becomes "Unexpected token".
function reason(message) {
  return String(message).split('\n')[0].replace(/^unknown(?: file)?: /, '').replace(/ \(\d+:\d+\)$/, '');
}

function translate(source) {
  try {
    return { code: babel.transformSync(source, options).code };
  } catch (e) {
    if (!e || !e.loc) throw e;
    return { message: reason(e.message), line: e.loc.line, column: e.loc.column + 1 };
  }
}

module.exports = { translate: translate };
