// The design section before its module: the design's question, and a link's targets in its
// boxes at once. The list itself (designlist.js) comes with the design's module.
'use strict';

window.korvaneDesign = (function () {
  const element = (id) => document.getElementById(id);
  // A text for the address, readable in any browser's language: its decimal separator '.',
  // which the calculation reads whatever the separator.
  const plain = (text, separator) => (separator === '.' ? text : text.split(separator).join('.'));
  // The design's question as the module's table has it (calc/answers/designquestion.h, put
  // into the form by the site's build): each input the page asks for, by the name of its box,
  // with its parameter in the page's address, so that a design can be shared and survives a
  // reload, and its kind. A choice that the command line makes by a flag (flag: the choice it
  // makes) is "1" in the address when made. Read once the form is there: this runs before the
  // page's body.
  let read;
  const question = () => read || (read = JSON.parse(element('DesignForm').dataset.question));
  // An input's box, a choice's select or its radio buttons.
  const boxOf = (name) => element('DesignForm').elements[name];

  // The series a link names, by its parameter, until the designer chooses one.
  const linkedSeries = new Map();

  // A link's targets in the boxes as soon as the page has them, before the module: parameter
  // names in any case, of a name given twice the last. The series wait for their lists.
  function fill(link) {
    for (const { name, parameter, kind, flag } of question()) {
      if (!(parameter in link)) continue;
      const box = boxOf(name);
      const given = link[parameter];
      if (flag) { if (given === '1') box.value = flag; }
      // A series' choices come with the module: it waits for them.
      else if (kind === 'choice' && box.options.length === 0) linkedSeries.set(parameter, given);
      // The other choices are the page's own: one the link names, if any.
      else if (kind === 'choice') { if ([...box.options].some((o) => o.value === given)) box.value = given; }
      else box.value = given;
    }
    // A link with both targets is answered with a list: its room is kept while the module
    // loads, so that the page does not grow under the visitor when it comes.
    if (element('design-frequency').value && element('design-dead-time').value)
      element('design-reason').classList.add('list-to-come');
  }

  return { fill, plain, question, boxOf, linkedSeries };
})();
