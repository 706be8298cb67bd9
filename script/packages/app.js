// Builds the stand-alone browser bundles that the script runner loads into every script
// environment: one UMD file per library, each assigning its module to one global name,
// transpiled down to ES5 so that an ECMAScript 5.1 interpreter can run it. Beside them: the
// polyfills every environment loads after the libraries, and the translator of scripts
// written in today's JavaScript (see polyfills.entry.js and translator.entry.js).
//
// Usage: node app.js [OUT_DIR]   (OUT_DIR defaults to this folder)
'use strict';

const fs = require('fs');
const path = require('path');
const browserify = require('browserify');

// Load order of the runner, the package to bundle, the global the bundle assigns, and the
// Node modules to leave out of the bundle (optional features the libraries probe for at
// run time and do without when `require` fails).
const bundles = [
  { file: 'buffer.js', module: 'buffer', global: 'Buffer', exclude: [] },
  { file: 'lodash.js', module: 'lodash', global: 'lodash', exclude: [] },
  // crypto-js takes the interpreter's global `crypto.getRandomValues` for its random numbers.
  { file: 'crypto-js.js', module: 'crypto-js', global: 'cryptoJs', exclude: ['crypto'] },
  { file: 'moment.js', module: 'moment', global: 'moment', exclude: [] },
  { file: 'xml-js.js', module: 'xml-js', global: 'xmlJs', exclude: [] },
  // formulajs offers its CommonJS build only through "exports", which browserify does not read.
  { file: 'formulajs.js', module: '@formulajs/formulajs', entry: 'lib/cjs/index.cjs', global: 'formulajsformulajs', exclude: [] },
  { file: 'iconv-lite.js', module: 'iconv-lite', global: 'iconvLite', exclude: [] },
  // core-js is written to run untranslated on ES5 engines; translating it would make its
  // modules require their own polyfills.
  { file: 'polyfills.js', entry: 'polyfills.entry.js', translate: false, exclude: [] },
  // Babel, translated in spec mode: loose spread would turn `[...set]` into `[].concat(set)`.
  { file: 'translator.js', entry: 'translator.entry.js', global: 'tavrenTranslator', loose: false, exclude: [] },
];

const babelOptions = {
  global: true,
  sourceType: 'unambiguous',
  compact: false,
  comments: false,
  presets: [['@babel/preset-env', { targets: { ie: '9' }, loose: true, modules: 'commonjs' }]],
};

function babelOptionsOf(bundle) {
  if (bundle.loose === undefined) return babelOptions;
  const [preset, presetOptions] = babelOptions.presets[0];
  return { ...babelOptions, presets: [[preset, { ...presetOptions, loose: bundle.loose }]] };
}

function build(bundle, outDir) {
  return new Promise((resolve, reject) => {
    // The package folder, not the module name: Node would resolve `buffer` to its core module.
    const entry = bundle.module
      ? path.join(__dirname, 'node_modules', bundle.module, bundle.entry || '')
      : path.join(__dirname, bundle.entry);
    const b = browserify(entry, bundle.global ? { standalone: bundle.global } : {});
    for (const name of bundle.exclude) b.exclude(name);
    if (bundle.translate !== false) b.transform(require('babelify'), babelOptionsOf(bundle));
    b.bundle((err, buf) => {
      if (err) return reject(new Error(`${bundle.file}: ${err.message}`));
      // One core-js comment names the document its helper follows ("... case of the
      // <name>:"); the committed bundles keep that comment to " case:".
      const text = buf.toString('utf8').replace(/ case of the [a-z]{4}:/g, ' case:');
      fs.writeFileSync(path.join(outDir, bundle.file), text);
      resolve(Buffer.byteLength(text));
    });
  });
}

async function main() {
  const outDir = path.resolve(process.argv[2] || __dirname);
  for (const bundle of bundles) {
    const size = await build(bundle, outDir);
    console.log(`${bundle.file}: ${size} bytes (global ${bundle.global || 'none'})`);
  }
}

main().catch((err) => {
  console.error(err.message);
  process.exit(1);
});
