// Runs a program built for the web under node: node run-wasm.js program.js. Its output goes
// to stdout, line by line. Node 18 and later have fetch, which the loader of Emscripten 3.1.6
// would take for reading the .wasm from a path: the binary is handed over read.
'use strict';
const fs = require('fs');
const path = require('path');

const script = path.resolve(process.argv[2]);
require(script)({
  wasmBinary: fs.readFileSync(script.replace(/\.js$/, '.wasm')),
  print: (line) => process.stdout.write(line + '\n'),
  printErr: (line) => process.stderr.write(line + '\n'),
}).catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
