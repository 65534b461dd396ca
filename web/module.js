// The page's side of the binding, appended to the module: the calculation and the design
// search over JavaScript strings. Each text goes to the module as its UTF-16 code units and
// comes back the same way, so what the page shows is what the calculation wrote, code unit
// for code unit.

// The longest text a box holds; a longer one is cut to it before it reaches the module.
Module['maxTextLength'] = function () {
  return Module['_korvane_max_text_length']();
};

function korvaneWriteTexts(texts) {
  for (var t = 0; t < texts.length; ++t) {
    var text = texts[t].slice(0, Module['maxTextLength']());
    // The call may grow the memory: HEAPU16 is read after it.
    var at = Module['_korvane_input'](t, text.length) >> 1;
    for (var k = 0; k < text.length; ++k) HEAPU16[at++] = text.charCodeAt(k);
  }
}

function korvaneReadOutput(index) {
  var at = Module['_korvane_output'](index) >> 1;
  var end = at + Module['_korvane_output_length'](index);
  var text = '';
  // In pieces: fromCharCode takes its code units as arguments.
  for (var piece = at; piece < end; piece += 4096)
    text += String.fromCharCode.apply(null, HEAPU16.subarray(piece, Math.min(end, piece + 4096)));
  return text;
}

// What 计算 shows for the three texts, with the decimal separator '.' or ',' and the digit-group
// separator of the page's language ('' where it has none): the frequency and dead-time texts,
// the hints of the five boxes, and the warnings of likely misreadings of CT, RT and RD.
Module['calculate'] = function (ct, rt, rd, separator, groupSeparator) {
  korvaneWriteTexts([ct, rt, rd]);
  Module['_korvane_calculate'](separator.charCodeAt(0), groupSeparator ? groupSeparator.charCodeAt(0) : 0);
  return {
    frequency: korvaneReadOutput(0),
    deadTime: korvaneReadOutput(1),
    hints: {
      CT: korvaneReadOutput(2),
      RT: korvaneReadOutput(3),
      RD: korvaneReadOutput(4),
      F: korvaneReadOutput(5),
      T: korvaneReadOutput(6),
    },
    warnings: {
      CT: korvaneReadOutput(7),
      RT: korvaneReadOutput(8),
      RD: korvaneReadOutput(9),
    },
  };
};

// The design section's answer for its texts, as korvane::web::DesignOutputs writes it: the
// JSON text itself (for the tests that compare it with the desktop's) and what it says.
Module['designText'] = function (targets, separator) {
  korvaneWriteTexts([targets.frequency, targets.deadTime, targets.deviation,
                     targets.capacitorSeries, targets.resistorSeries, targets.ctTolerance,
                     targets.resistorTolerance, targets.fixedCt]);
  Module['_korvane_design'](targets.perOutput ? 1 : 0, separator.charCodeAt(0));
  return korvaneReadOutput(0);
};

Module['design'] = function (targets, separator) {
  return JSON.parse(Module['designText'](targets, separator));
};

// What the design section's boxes hold before the designer types.
Module['designDefaultsText'] = function (separator) {
  Module['_korvane_design_defaults'](separator.charCodeAt(0));
  return korvaneReadOutput(0);
};

Module['designDefaults'] = function (separator) {
  return JSON.parse(Module['designDefaultsText'](separator));
};
