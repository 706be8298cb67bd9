// The built-ins that scripts written in today's JavaScript expect and the interpreter lacks,
// loaded into every script environment after the libraries (and into the translator's).
// Only what is missing is added: the interpreter's own Symbol, Object.assign, typed arrays,
// String.prototype.includes and the like stay. No Promise: scripts run without an event loop.
'use strict';

// The interpreter's Reflect.get and Reflect.set refuse a receiver, which translated `super.x`
// passes: core-js's versions replace them.
['get', 'set'].forEach(function (name) {
  try {
    Reflect[name]({}, 'x', 1, {});
  } catch (e) {
    delete Reflect[name];
  }
});
require('core-js/modules/es.reflect.get');
require('core-js/modules/es.reflect.set');

require('core-js/modules/es.symbol.iterator');
require('core-js/modules/es.symbol.to-primitive');
require('core-js/modules/es.array.iterator');
require('core-js/modules/es.string.iterator');
require('core-js/modules/es.map');
require('core-js/modules/es.set');
require('core-js/modules/es.weak-map');
require('core-js/modules/es.weak-set');
require('core-js/modules/es.array.from');
require('core-js/modules/es.array.of');
require('core-js/modules/es.array.at');
require('core-js/modules/es.array.includes');
require('core-js/modules/es.array.find');
require('core-js/modules/es.array.find-index');
require('core-js/modules/es.array.find-last');
require('core-js/modules/es.array.find-last-index');
require('core-js/modules/es.array.fill');
require('core-js/modules/es.array.flat');
require('core-js/modules/es.array.flat-map');
require('core-js/modules/es.object.entries');
require('core-js/modules/es.object.values');
require('core-js/modules/es.object.from-entries');
require('core-js/modules/es.object.has-own');
require('core-js/modules/es.object.get-own-property-descriptors');
require('core-js/modules/es.string.at-alternative');
require('core-js/modules/es.string.pad-start');
require('core-js/modules/es.string.pad-end');
require('core-js/modules/es.string.raw');
require('core-js/modules/es.string.replace-all');
require('core-js/modules/es.string.trim-start');
require('core-js/modules/es.string.trim-end');
require('core-js/modules/es.number.is-nan');
require('core-js/modules/es.number.is-finite');
require('core-js/modules/es.number.is-safe-integer');
