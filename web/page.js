// atama's page. The window view asks its WebAssembly module (atama) for a
// run as data (the document of atama-cli --json) and shows its events on the
// panes in their order, stopping at each message until the user dismisses
// it, as the desktop window does, and then the error box the run ends with,
// if any. The worksheet and practice views have scripts of their own
// (sheets.js, practice.js) and share a second, larger module (atama-sheets):
// each is loaded when a view first needs it, so that the window is drawn and
// ready without them.
'use strict';

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const byId = (id) => document.getElementById(id);

  // The window's module is made once (index.html starts it while the page
  // is read); every run reuses it. Until it runs the view says it is busy
  // (the style sheet shows it on the buttons that need it): a click there
  // is not lost, it waits for the module.
  const windowView = byId('windowView');
  windowView.setAttribute('aria-busy', 'true');
  const modulePromise = window.atamaWindowModule;
  modulePromise.finally(() => windowView.removeAttribute('aria-busy')).catch(() => {});

  // The sheets module, once something asks for it: its script, and the
  // module made from it. A file that could not be loaded is asked for again
  // the next time.
  let sheetsScriptPromise = null;
  let sheetsModulePromise = null;
  function sheetsScript() {
    if (!sheetsScriptPromise) {
      sheetsScriptPromise = Promise.all([window.atamaLoad(window.atamaModuleFile('atama-sheets')),
        window.atamaLoad('qrcode.js')]);
      sheetsScriptPromise.catch(() => { sheetsScriptPromise = null; });
    }
    return sheetsScriptPromise;
  }
  // The QR codes of the sheets' practice links: the module asks for a
  // code's matrix (document/QrCode.cpp), given the link's bytes, and this
  // gives it from the encoder of qrcode.js (atamaQrEncoder), at level M as
  // the console tool makes them, the smallest version that holds the link:
  // { size, modules } (a byte a module, row by row, 1 dark) or null when
  // the link is too long for any. Each byte goes as a character of its own,
  // which the encoder's byte mode writes as it is. Called in the tool's
  // worker too, where it is made from its source: it uses nothing but its
  // argument.
  function qrMatrix(encoder, bytes) {
    const code = encoder(0, 'M');
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    try {
      code.addData(text, 'Byte');
      code.make();
    } catch {
      return null;
    }
    const size = code.getModuleCount();
    const modules = new Uint8Array(size * size);
    for (let row = 0; row < size; row += 1) {
      for (let column = 0; column < size; column += 1) modules[row * size + column] = code.isDark(row, column) ? 1 : 0;
    }
    return { size, modules };
  }
  const qrOptions = (encoder) => ({ atamaQrModules: (bytes) => qrMatrix(encoder, bytes) });
  function sheetsModule() {
    if (!sheetsModulePromise) {
      sheetsModulePromise = sheetsScript().then(() => createAtamaSheetsModule(qrOptions(atamaQrEncoder())));
      sheetsModulePromise.catch(() => { sheetsModulePromise = null; });
    }
    return sheetsModulePromise;
  }

  // A served page hands its files to a service worker (sw.js), so that it
  // opens again without network; once the window's module runs, so that the
  // worker's copies (the sheets module's too) do not delay the first visit.
  // A page opened from the disk needs none, and a browser allows none there. Without one the page works as
  // before, online: nothing to say.
  function keepForOffline() {
    if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  modulePromise.then(keepForOffline, () => {});

  // Runs the console tool on the arguments and the input text; gives its
  // report: `ending` ("done", "usage", "refused", "tooFewExercises", "right",
  // "wrong", "unreadable", ...), `message`, what it said in its own words
  // (empty when nothing), and `output`, what it wrote.
  function runTool(module, args, input, english = false) {
    const blocks = [];
    const allocate = (size) => {
      const at = module._malloc(Math.max(size, 1));
      blocks.push(at);
      return at;
    };
    // Every text goes with its length, never ended by a NUL: one may be in it.
    const copy = (text) => {
      const bytes = encoder.encode(text);
      const at = allocate(bytes.length);
      module.HEAPU8.set(bytes, at);
      return { at, size: bytes.length };
    };
    try {
      const copies = args.map(copy);
      const argv = allocate(4 * args.length);
      const sizes = allocate(4 * args.length);
      // Read HEAPU32 only after the copies: an allocation may have grown the heap.
      module.HEAPU32.set(copies.map((arg) => arg.at), argv >> 2);
      module.HEAPU32.set(copies.map((arg) => arg.size), sizes >> 2);
      const text = copy(input);
      module._AtamaTool(args.length, argv, sizes, text.at, text.size, english ? 1 : 0);
      // Read the heap only now: a run may have grown it.
      const output = module._AtamaOutput();
      return JSON.parse(decoder.decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize())));
    } finally {
      blocks.forEach((at) => module._free(at));
    }
  }

  const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

  // The modal message: the program's title as caption, one "OK" button,
  // which has the focus. Esc dismisses it too. Resolves once it is dismissed.
  const dialog = byId('messageDialog');
  const dialogText = byId('messageText');
  const dialogIcon = byId('messageIcon');
  const dialogOk = byId('messageOk');
  let dismissed = null;
  dialogOk.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    const done = dismissed;
    dismissed = null;
    if (done) done();
  });
  function showMessage(text, isError) {
    dialogText.textContent = text;
    dialogIcon.hidden = !isError;
    dialog.setAttribute('role', isError ? 'alertdialog' : 'dialog');
    return new Promise((resolve) => {
      dismissed = resolve;
      dialog.showModal();
      dialogOk.focus();
    });
  }

  // A line appended to a pane starts a line of its own, after whatever the
  // pane holds, text that the user typed there included.
  function appendLine(pane, line) {
    const text = pane.value;
    pane.value = text === '' || text.endsWith('\n') ? text + line + '\n' : text + '\n' + line;
  }

  const panes = {};
  ['Memo2', 'Memo3', 'Memo4', 'Memo5', 'Memo6'].forEach((id) => { panes[id] = byId(id); });

  // A solve run of the input text in the mode, as the module gives it: the
  // run's record, its events (what the window shows, in order) and the text
  // of the error box it ends with, if any.
  function solveRun(module, input, isMaximum) {
    const bytes = encoder.encode(input);
    const at = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, at);
      module._AtamaSolveJson(at, bytes.length, isMaximum ? 1 : 0);
      // Read the heap only now: a run may have grown it.
      const output = module._AtamaOutput();
      return JSON.parse(decoder.decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize())));
    } finally {
      module._free(at);
    }
  }

  async function showRun(run) {
    for (const event of run.events) {
      if (event.kind === 'message') {
        await showMessage(event.text, false);
      } else if (event.kind === 'clear') {
        panes[event.pane].value = '';
      } else if (event.kind === 'add') {
        appendLine(panes[event.pane], event.text);
      }
    }
    if (run.errorBox !== null) await showMessage(run.errorBox, true);
  }

  const memo1 = byId('Memo1');
  const maximum = byId('RadioButton1');
  const minimum = byId('RadioButton2');
  let running = false;

  // What the student typed stays on the device, so that neither "Sonlandır"
  // nor a reload throws a matrix away. Storage may be off (some browsers
  // for a page from the disk, private windows) or full: then nothing is
  // kept and the page works as without it.
  const kept = {
    read(name) {
      try {
        return localStorage.getItem(`atama.${name}`);
      } catch {
        return null;
      }
    },
    write(name, value) {
      try {
        localStorage.setItem(`atama.${name}`, value);
      } catch {
        // Not kept: the text is still on the page.
      }
    },
    remove(name) {
      try {
        localStorage.removeItem(`atama.${name}`);
      } catch {
        // Storage off: nothing was kept.
      }
    },
  };
  // The texts kept, each under its name; a field never typed in keeps the
  // page's own text (the sample).
  const keptTexts = { matrix: memo1, checkProblem: byId('checkProblem'), checkAnswer: byId('checkAnswer') };
  Object.entries(keptTexts).forEach(([name, field]) => {
    field.addEventListener('input', () => kept.write(name, field.value));
  });
  [maximum, minimum].forEach((radio) => {
    radio.addEventListener('change', () => kept.write('mode', radio.value));
  });
  const restoreText = (name) => { keptTexts[name].value = kept.read(name) ?? keptTexts[name].defaultValue; };
  // The window as the student left it: the typed matrix and the mode, else
  // the sample in "Minimum".
  function restoreWindow() {
    restoreText('matrix');
    (kept.read('mode') === 'max' ? maximum : minimum).checked = true;
  }
  restoreWindow();
  restoreText('checkProblem');
  restoreText('checkAnswer');

  async function button1Click() {
    if (running) return;
    running = true;
    try {
      const module = await modulePromise;
      const input = memo1.value;
      const isMaximum = maximum.checked;
      clearInputHelp();
      const run = solveRun(module, input, isMaximum);
      await showRun(run);
      if (run.outcome !== 'solved') showInputHelp(run, input, isMaximum);
    } finally {
      running = false;
    }
  }

  // Beside the window: what is wrong with the input of a refused run, said
  // from the run's diagnosis (the data of --json, never the error box's
  // sentence, which for most faults names only an empty cell), with the line
  // as typed, the spot marked and invisible characters named as the
  // worksheet names them; and, when the textbook method reads the same text,
  // the way to its worked solution.
  const inputHelp = byId('inputHelp');
  const shapeHint = 'Her satır bir sıra; her değer \';\' ile biter: 10;14;15;13;';

  // The worksheet's short names of invisible characters; any other control,
  // space other than the blank, or default-ignorable character is named by
  // its code point.
  const invisiblePattern = /[\p{Cc}\p{Zs}\p{Zl}\p{Zp}\p{Default_Ignorable_Code_Point}]/u;
  const shortNames = { 0x09: 'TAB', 0x0a: 'LF', 0x0d: 'CR', 0xa0: 'NBSP', 0x200b: 'ZWSP', 0xfeff: 'BOM' };
  const codePointName = (code) => `U+${code.toString(16).toUpperCase().padStart(4, '0')}`;
  const invisibleName = (char) => (char !== ' ' && invisiblePattern.test(char)
    ? shortNames[char.codePointAt(0)] ?? codePointName(char.codePointAt(0)) : null);
  const visibleForm = (char) => {
    const name = invisibleName(char);
    return name === null ? char : `⟨${name}⟩`;
  };
  // What an invisible character is, in the worksheet's words.
  function describeCharacter(code) {
    const described = {
      0x20: 'boşluk (U+0020)', 0x09: 'sekme (TAB)', 0x0d: 'satır başı karakteri (CR, Windows satır sonunun parçası)',
      0xa0: 'bölünemez boşluk (NBSP, U+00A0)', 0x200b: 'sıfır genişlikte boşluk (U+200B)',
      0xfeff: 'bayt sırası işareti (BOM, U+FEFF)',
    }[code];
    return described ?? `görünmeyen bir karakter (${visibleForm(String.fromCodePoint(code))})`;
  }
  const quoted = (text) => `"${Array.from(text, visibleForm).join('')}"`;

  // How the values of a line without ";" seem to be separated.
  function separatorNote(lineText) {
    const separators = [['\t', 'sekmeyle'], [',', 'virgülle'], [' ', 'boşlukla']]
      .filter(([char]) => lineText.trim().includes(char)).map(([, word]) => word);
    return separators.length === 0 ? '' : `: değerler ${separators.join(' ve ')} ayrılmış`;
  }

  // The sentence for each fault of the diagnosis: its line, value, cell and
  // offending character.
  const faultSentences = {
    emptyInput: () => 'Girdi boş. Her satıra matrisin bir satırını yazın ve her değeri \';\' ile kapatın.',
    emptyLine: (d) => `${d.line}. satır boş. Matrisin satırları arasında boş satır olamaz.`,
    emptyLineAtEnd: (d) => `Matristen sonra boş bir satır var (${d.line}. satır): son satırın ardında bir satır sonu fazla.`,
    noSemicolon: (d) => `${d.line}. satırda hiç ';' yok${separatorNote(d.lineText)}. Her değer ';' ile kapatılır.`,
    missingFinalSemicolon: (d) => `${d.line}. satır ';' ile bitmiyor: son değer ${quoted(d.after)} kapatılmamış.`,
    afterLastSemicolon: (d) => `${d.line}. satırda son ';' işaretinden sonra görünmeyen bir karakter var: `
      + `${describeCharacter(d.character ?? Array.from(d.after)[0]?.codePointAt(0) ?? 0x20)}. Satır ';' ile bitmeli.`,
    emptyCell: (d) => `${d.line}. satırın ${d.value}. değeri boş: iki ';' arasında (ya da satırın başında) sayı yok.`,
    byteOrderMark: () => 'Girdinin başında görünmeyen bir bayt sırası işareti var (BOM, U+FEFF); bazı düzenleyiciler '
      + 'onu dosyanın başına koyar.',
    invisibleCharacter: (d) => `${d.line}. satırın ${d.value}. değerinde görünmeyen bir karakter var: `
      + `${d.character === null ? 'UTF-8 olmayan bir bayt' : describeCharacter(d.character)}. `
      + 'Sayının önünde yalnız boşluk olabilir.',
    blankAfterNumber: (d) => `${d.line}. satırın ${d.value}. değerinde sayıdan sonra boşluk var (${quoted(d.cellText)}). `
      + 'Boşluk yalnız sayının önünde olabilir.',
    blankInsideNumber: (d) => `${d.line}. satırın ${d.value}. değerinde sayının içinde boşluk var (${quoted(d.cellText)}).`,
    decimalNumber: (d) => `${d.line}. satırın ${d.value}. değeri ${quoted(d.cellText)} ondalık bir sayı; pencere yalnız `
      + 'tam sayı okur.',
    unicodeMinus: (d) => `${d.line}. satırın ${d.value}. değerinde eksi işareti yerine başka bir çizgi var; klavyedeki `
      + '\'-\' işaretini kullanın.',
    signBeforeHex: (d) => `${d.line}. satırın ${d.value}. değeri ${quoted(d.cellText)}: onaltılık bir sayının önünde `
      + 'işaret olamaz.',
    outOfRange: (d) => `${d.line}. satırın ${d.value}. değeri ${quoted(d.cellText)} çok büyük: değerler -2147483648 ile `
      + '2147483647 arasında olmalı.',
    hexTooLong: (d) => `${d.line}. satırın ${d.value}. değeri ${quoted(d.cellText)}: onaltılık sayı en çok 8 basamaklı olabilir.`,
    notANumber: (d) => `${d.line}. satırın ${d.value}. değeri ${quoted(d.cellText)} bir tam sayı değil`
      + `${d.character === null ? '' : `: ${quoted(String.fromCodePoint(d.character))} bir sayıya ait olamaz`}.`,
    tooManyRows: (d) => `${d.line}. satırda da bir değer var: pencerenin matrisi en çok 4 satırdır.`,
    tooManyValues: (d) => `${d.line}. satırda 4'ten fazla değer var: satır başına en çok 4 değer girilebilir.`,
  };

  // The textbook method's run of the same text, as data (from the sheets
  // module); null when it refuses the text too (or says nothing readable).
  function textbookRun(module, input, isMaximum) {
    const report = runTool(module, [isMaximum ? '--max' : '--min', '--json', '--method=textbook'], input);
    try {
      const run = JSON.parse(report.output);
      return run.method === 'textbook' && run.outcome !== 'refused' ? run : null;
    } catch {
      return null;
    }
  }

  // Counts the panels drawn, so that a late offer finds the panel it is for.
  let inputHelpShown = 0;
  function clearInputHelp() {
    inputHelpShown += 1;
    inputHelp.replaceChildren();
  }

  function paragraph(text, className) {
    const p = document.createElement('p');
    p.textContent = text;
    if (className) p.className = className;
    return p;
  }

  // The line as typed, invisible characters named, the spot (a column
  // counted in characters from 1, possibly just past the line's end) marked
  // in the line and by a "^" below it.
  function markedLine(lineText, column) {
    const chars = Array.from(lineText);
    const at = column - 1;
    const before = chars.slice(0, at).map(visibleForm).join('');
    const spot = at < chars.length ? visibleForm(chars[at]) : '';
    const pre = document.createElement('pre');
    pre.className = 'input-help-line';
    const mark = document.createElement('mark');
    mark.textContent = spot;
    const caretColumn = Array.from(before).length + Math.max(0, at - chars.length);
    pre.append(before, mark, chars.slice(at + 1).map(visibleForm).join(''), `\n${' '.repeat(caretColumn)}^`);
    return pre;
  }

  // The invisible characters of the line, each named once.
  function invisibleNote(lineText) {
    const found = [...new Set(Array.from(lineText).filter((char) => invisibleName(char) !== null))];
    if (found.length === 0) return null;
    const tabs = found.includes('\t') ? ' Bir tablodan yapıştırılan değerler sekmeyle ayrılır; pencere yalnız \';\' okur.' : '';
    return `Satırda görünmeyen karakterler var: ${found.map((char) => describeCharacter(char.codePointAt(0))).join(', ')}.${tabs}`;
  }

  // The panel is drawn at once; the offer of the textbook method follows
  // once the sheets module (which holds that method) has read the text.
  function showInputHelp(run, input, isMaximum) {
    inputHelpShown += 1;
    const shown = inputHelpShown;
    const parts = [];
    const heading = document.createElement('h2');
    heading.textContent = 'Girdide ne yanlış?';
    parts.push(heading);
    const d = run.diagnosis;
    if (d && faultSentences[d.fault]) {
      parts.push(paragraph(faultSentences[d.fault](d), 'input-help-fault'));
      if (d.fault !== 'emptyInput' && d.fault !== 'byteOrderMark') {
        parts.push(paragraph(`${d.line}. satır (görünmeyen karakterler ⟨ ⟩ içinde adlarıyla, yanlışın yeri ^ ile):`));
        parts.push(markedLine(d.lineText, d.column));
      }
      const note = invisibleNote(d.lineText);
      if (note !== null && d.fault !== 'invisibleCharacter') parts.push(paragraph(note));
    }
    parts.push(paragraph(shapeHint, 'input-help-shape'));
    inputHelp.replaceChildren(...parts);
    inputHelp.scrollIntoView({ block: 'nearest' });
    // Without the sheets module the panel says what it can: no offer.
    sheetsModule().then((module) => {
      const textbook = textbookRun(module, input, isMaximum);
      if (textbook !== null && shown === inputHelpShown) offerTextbook(textbook);
    }, () => {});
  }

  function offerTextbook(textbook) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'action primary';
    button.id = 'inputHelpTextbook';
    button.textContent = 'Çalışma kâğıdında ders kitabı yöntemiyle çöz';
    button.addEventListener('click', solveByTextbook);
    inputHelp.append(paragraph(`Ders kitabı yöntemi bu metni olduğu gibi okur (${textbook.problem.rows} × `
      + `${textbook.problem.columns}) ve çalışma kâğıdında adım adım çözer.`), button);
    inputHelp.scrollIntoView({ block: 'nearest' });
  }

  // The worksheet tab, by the textbook method, on the window's text.
  function solveByTextbook() {
    // Before the view's script runs, the choice is only set: the script
    // reads it when it starts.
    const method = byId('sheetMethod');
    if (method.value !== 'textbook') {
      method.value = 'textbook';
      method.dispatchEvent(new Event('change'));
    }
    selectTab(byId('tabWorksheet'));
  }

  // "Sonlandır": the program ends; the page shows that, with a way to start it again.
  const form1 = byId('Form1');
  const closedState = byId('closedState');
  function button2Click() {
    if (running) return;
    clearInputHelp();
    form1.hidden = true;
    closedState.hidden = false;
    byId('restartButton').focus();
  }
  function restart() {
    restoreWindow();
    Object.values(panes).forEach((pane) => { pane.value = ''; });
    closedState.hidden = true;
    form1.hidden = false;
    memo1.focus();
    memo1.setSelectionRange(0, 0);
  }

  byId('Button1').addEventListener('click', button1Click);
  byId('Button2').addEventListener('click', button2Click);
  byId('restartButton').addEventListener('click', restart);

  // The views, as tabs: a click or the arrow keys choose one.
  const tabs = [byId('tabWindow'), byId('tabWorksheet'), byId('tabPractice')];
  function selectTab(tab) {
    tabs.forEach((other) => {
      const selected = other === tab;
      other.setAttribute('aria-selected', String(selected));
      other.tabIndex = selected ? 0 : -1;
      byId(other.getAttribute('aria-controls')).hidden = !selected;
    });
    tab.focus();
    // A reload of this tab comes back to the "Kendin çöz" view if it showed
    // it, to the student's step; a new tab or window starts on the window.
    try {
      sessionStorage.setItem('atama.view', tab.id);
    } catch {
      // Storage off: a reload starts on the window.
    }
    if (tab.id === 'tabWorksheet') {
      loadSheets().then((loaded) => {
        if (loaded) window.atamaSheets.showSolution();
      });
    }
    if (tab.id === 'tabPractice') loadPractice();
  }
  // What the views' scripts take from here: the sheets module, the tool's
  // call, the storage, the tabs and the message box.
  window.atamaPage = { sheetsScript, sheetsModule, runTool, qrMatrix, painted, kept, selectTab, showMessage };

  // A view's script, loaded when the view is first opened (or something
  // asks for it), with the sheets module that it works with. Until both are
  // there the view says it is busy, and a click on one of its buttons, or a
  // form sent, waits for them instead of being lost. A file that cannot be
  // loaded is named, and asked for again the next time. Resolves to whether
  // the view is ready.
  function viewLoader(viewId, script, name) {
    let loading = null;
    return () => {
      if (loading) return loading;
      const view = byId(viewId);
      view.setAttribute('aria-busy', 'true');
      const held = [];
      const hold = (event) => {
        if (event.type === 'click' && !event.target.closest('button')) return;
        event.preventDefault();
        event.stopImmediatePropagation();
        held.push(event);
      };
      view.addEventListener('click', hold, true);
      view.addEventListener('submit', hold, true);
      const release = () => {
        view.removeEventListener('click', hold, true);
        view.removeEventListener('submit', hold, true);
        view.removeAttribute('aria-busy');
      };
      loading = Promise.all([window.atamaLoad(script), sheetsModule()]).then(() => {
        release();
        held.forEach((event) => {
          if (event.type === 'click') event.target.closest('button').click();
          else event.target.requestSubmit();
        });
        return true;
      }, async (error) => {
        release();
        loading = null;
        showMessage(await loadFailure(name, error, 'atama-sheets.wasm'), true);
        return false;
      });
      return loading;
    };
  }
  const loadSheets = viewLoader('worksheetView', 'sheets.js', 'Çalışma kâğıdı');
  const loadPractice = viewLoader('practiceView', 'practice.js', 'Kendin çöz');
  const isPracticeLink = () => /^#coz(\?|$)/.test(location.hash);
  if (isPracticeLink()) loadPractice();
  else {
    let view = null;
    try {
      view = sessionStorage.getItem('atama.view');
    } catch {
      // Storage off: the window, as on a first visit.
    }
    if (view === 'tabPractice') selectTab(byId(view));
  }
  window.addEventListener('hashchange', () => {
    if (isPracticeLink()) loadPractice();
  });
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => selectTab(tab));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1, Home: -index, End: tabs.length - 1 - index }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      selectTab(tabs[(index + step + tabs.length) % tabs.length]);
    });
  });

  // Why a module or a view's script did not start, in the page's words
  // (`what` is what could not open). A file that could not be loaded is
  // named, so that whoever copied or serves the page knows what is missing;
  // only a browser without WebAssembly hears about WebAssembly. `wasm` is
  // the module's file, asked for again to tell a missing one from a module
  // that failed.
  async function loadFailure(what, error, wasm) {
    if (typeof WebAssembly !== 'object') return `Bu tarayıcı WebAssembly çalıştıramıyor; ${what} açılamadı.`;
    const fromDisk = location.protocol === 'file:';
    const files = fromDisk ? 'index.html, sheets.js, practice.js, qrcode.js, atama-wasm.js, atama-sheets-wasm.js'
      : 'index.html, sheets.js, practice.js, qrcode.js, atama.js, atama.wasm, atama-sheets.js, atama-sheets.wasm';
    const missing = (file, detail = '') => `${what} açılamadı: ${file} dosyası yüklenemedi${detail}. `
      + `Sayfanın dosyaları (${files}) aynı klasörde olmalı.`;
    if (error && error.missingFile) return missing(error.missingFile);
    if (!fromDisk) {
      try {
        const response = await fetch(wasm, { method: 'HEAD', cache: 'no-store' });
        if (!response.ok) return missing(wasm, ` (HTTP ${response.status})`);
      } catch {
        return missing(wasm);
      }
    }
    return `${what} açılamadı: WebAssembly modülü başlatılamadı. Sayfayı yeniden yükleyin.`;
  }

  modulePromise.then(
    () => {
      document.documentElement.dataset.state = 'ready';
      performance.mark('atama-ready');
    },
    async (error) => {
      byId('Button1').disabled = true;
      const text = await loadFailure('Atama', error, 'atama.wasm');
      document.documentElement.dataset.state = 'failed';
      showMessage(text, true);
    });
})();
