// The page's side of the binding, appended to the module: the calculation over JavaScript
// strings. Each text goes to the module as its UTF-16 code units and comes back the same way,
// so what the page shows is what the calculation wrote, code unit for code unit.

function korvaneWriteTexts(texts) {
  var total = 0;
  for (var t = 0; t < texts.length; ++t) total += texts[t].length;
  // The call may grow the memory: HEAPU16 is read after it.
  var at = Module['_korvane_input'](total) >> 1;
  for (var t = 0; t < texts.length; ++t) {
    var text = texts[t];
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

// What 计算 shows for the three texts, with the decimal separator '.' or ',': the frequency
// and dead-time texts and the hints of the five boxes.
Module['calculate'] = function (ct, rt, rd, separator) {
  korvaneWriteTexts([ct, rt, rd]);
  Module['_korvane_calculate'](ct.length, rt.length, rd.length, separator.charCodeAt(0));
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
  };
};
