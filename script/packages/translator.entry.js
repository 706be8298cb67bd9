// The translator of parameter scripts written in today's JavaScript (ES2015 to ES2022) to
// the ECMAScript 5.1 that the interpreter runs, built from Babel and run inside the
// interpreter itself (after polyfills.js).
//
// translate(source) returns {code} with the ES5 text, or {message, line, column} for a
// syntax error (line and column count from 1). Scripts stay scripts: nothing is made
// strict and no module code is added; lines are kept, so errors point at the user's lines.
'use strict';

// Babel's parser matches with sticky regular expressions, which the interpreter lacks. These
// stay in the translator's own environment: script environments keep the interpreter's RegExp.
require('core-js/modules/es.regexp.constructor');
require('core-js/modules/es.regexp.exec');
require('core-js/modules/es.regexp.flags');
require('core-js/modules/es.regexp.sticky');
require('core-js/modules/es.regexp.test');
require('core-js/modules/es.regexp.to-string');
require('core-js/modules/es.string.match');
require('core-js/modules/es.string.replace');
require('core-js/modules/es.string.search');
require('core-js/modules/es.string.split');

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
