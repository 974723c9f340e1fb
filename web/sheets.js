// atama's "Çalışma kâğıdı" view, loaded when the view is first opened (or
// the window's input help asks whether the textbook method reads a text):
// the console tool's worksheet, exercises and answer check, run by the
// page's second WebAssembly module (atama-sheets), which this view and the
// practice view share. The tool's report says how it ended, what it said
// and what it wrote.
'use strict';

(() => {
  const { runTool, qrMatrix, sheetsScript, sheetsModule, painted } = window.atamaPage;
  const byId = (id) => document.getElementById(id);
  const memo1 = byId('Memo1');
  const maximum = byId('RadioButton1');

  // The preview frames are in the page as templates until now: a frame in
  // the page's text, even a hidden one, costs the first paint a document of
  // its own.
  document.querySelectorAll('#worksheetView template.frame').forEach((template) => {
    template.replaceWith(template.content.cloneNode(true));
  });

  // Long runs of the tool (a thousand exercises take seconds) go to a worker
  // of their own, so that the page keeps drawing and answering meanwhile,
  // and a run can be stopped by ending its worker. The worker is made from a
  // blob of the sheets module's own function and runTool: from the disk a
  // browser starts no worker from a file, and the page cannot read its files
  // there, only call what their scripts defined. Where no worker can start (a host's
  // stricter policy, say), the run goes to the page itself, once a frame has
  // shown that it is busy.
  function serveTool(wasmBase) {
    const qrEncoder = atamaQrEncoder();
    const module = createAtamaSheetsModule({ atamaQrModules: (bytes) => qrMatrix(qrEncoder, bytes),
      ...(wasmBase ? { locateFile: (file) => new URL(file, wasmBase).href } : {}) });
    self.onmessage = async ({ data: { id, args, input, english } }) => {
      try {
        self.postMessage({ id, report: runTool(await module, args, input, english) });
      } catch (error) {
        self.postMessage({ id, failure: String(error) });
      }
    };
  }
  const stoppedRun = 'stopped';
  const toolWorker = {
    worker: null,
    broken: false,
    pending: new Map(),
    next: 0,
    start() {
      // atama-sheets.wasm is fetched from the page's folder: a blob has no folder.
      const wasmBase = location.protocol === 'file:' ? '' : new URL('.', location.href).href;
      const source = ['"use strict";', 'var _scriptDir;', `var createAtamaSheetsModule = (${createAtamaSheetsModule});`,
        'const encoder = new TextEncoder();', 'const decoder = new TextDecoder();', `${runTool}`,
        `${atamaQrEncoder}`, `${qrMatrix}`,
        `(${serveTool})(${JSON.stringify(wasmBase)});`].join('\n');
      const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      this.worker = new Worker(url);
      // Kept until the worker has read it: the worker's script loads later.
      this.worker.addEventListener('message', () => URL.revokeObjectURL(url), { once: true });
      this.worker.addEventListener('error', () => URL.revokeObjectURL(url), { once: true });
      this.worker.addEventListener('message', ({ data }) => {
        if (!data.report) {
          this.fail();
          return;
        }
        const call = this.pending.get(data.id);
        this.pending.delete(data.id);
        call.resolve(data.report);
      });
      this.worker.addEventListener('error', (event) => {
        event.preventDefault();
        this.fail();
      });
    },
    // A worker that could not start or run: its calls, and every later one,
    // run in the page.
    fail() {
      this.broken = true;
      this.worker?.terminate();
      this.worker = null;
      const calls = [...this.pending.values()];
      this.pending.clear();
      calls.forEach((call) => call.resolve(this.inPage(call.request)));
    },
    async inPage({ args, input, english }) {
      await painted();
      return runTool(await sheetsModule(), args, input, english);
    },
    // The tool's report, as runTool gives it; rejects with stoppedRun when
    // stop() ends the run first.
    async run(args, input, english) {
      const request = { args, input, english };
      await sheetsScript();
      if (!this.broken && !this.worker) {
        try {
          this.start();
        } catch {
          this.broken = true;
        }
      }
      if (this.broken) return this.inPage(request);
      return new Promise((resolve, reject) => {
        const id = this.next;
        this.next += 1;
        this.pending.set(id, { request, resolve, reject });
        this.worker.postMessage({ id, ...request });
      });
    },
    // Whether stop() can end a run: only one in a worker.
    stoppable() {
      return !this.broken;
    },
    stop() {
      this.worker?.terminate();
      this.worker = null;
      const calls = [...this.pending.values()];
      this.pending.clear();
      calls.forEach((call) => call.reject(stoppedRun));
    },
  };

  // The view: the console tool's worksheet, exercise and answer check
  // options, their output previewed, downloaded or printed as it is. The
  // page's own messages there are in the sheet's language, and so are the
  // tool's.
  const language = byId('sheetLanguage');
  const english = () => language.value === 'en';
  // Which method the worksheet, the exercises and the check work by: the
  // textbook's (any shape up to 12 × 12) or the window's own run (4 × 4).
  const method = byId('sheetMethod');
  const textbook = () => method.value === 'textbook';
  const methodArgs = () => ['--method', method.value];
  async function tool(args, input = '') {
    return runTool(await sheetsModule(), args, input, english());
  }
  const words = {
    tr: {
      count: 'Problem sayısı 1 ile 1000 arasında bir tamsayı olmalı.',
      seed: 'Tohum 0 ile 18446744073709551615 arasında bir tamsayı olmalı.',
      low: 'En küçük değer -1000000 ile 1000000 arasında bir tamsayı olmalı.',
      high: 'En büyük değer -1000000 ile 1000000 arasında bir tamsayı olmalı.',
      order: ({ low }) => `En büyük değer, en küçük değerden (${low}) büyük olmalı.`,
      rows: 'Satır sayısı 1 ile 12 arasında bir tamsayı olmalı.',
      columns: 'Sütun sayısı 1 ile 12 arasında bir tamsayı olmalı.',
      blocked: ({ rows, columns }) => `Yasak hücre sayısı 0 ile ${blockedLimit(rows, columns)} arasında bir tamsayı olmalı: her makinaya ya da işe bir eş kalmalı.`,
      makingSheet: 'Oluşturuluyor: alıştırma kâğıdı…',
      makingKey: 'Oluşturuluyor: cevap anahtarı…',
      showing: 'Gösteriliyor…',
      stopped: 'Durduruldu.',
      made: (count) => `${count} problemlik kâğıt ve cevap anahtarı hazır.`,
      tooFew: 'Bu seçimlere uyan yeterince problem bulunamadı; aralığı genişletin ya da koşulları gevşetin.',
      refused: 'Alıştırmalar bu seçimlerle oluşturulamadı.',
      unusable: 'Atama bu seçimlerle çalıştırılamadı.',
      right: 'Cevap doğru.',
      wrong: 'Cevap yanlış.',
      unreadable: 'Cevap okunamadı.',
      badProblem: 'Problemin matrisi okunamadı.',
      noStudents: 'Öğrenci listesinde en az bir ad olmalı.',
      longName: ({ students }) => `${longNameLine(students)}. satır: bir ad en çok ${maxNameCharacters} karakter olabilir.`,
      manyStudents: ({ students }) => `Bir sınıfta en çok ${maxStudents} öğrenci olabilir; listede ${studentNames(students).length} ad var.`,
      versions: () => `Sürüm sayısı 1 ile ${maxStudents} arasında bir tamsayı olmalı.`,
      classSize: (v) => `Bir sınıfın tümünde en çok ${maxClassProblems} problem olabilir (${classSizeText(v)}).`,
      listRefused: (message) => message.replace(toolListName, 'Öğrenci listesi'),
      madeClass: (count, versions) => `Sınıfın kâğıtları (${versions} × ${count} problem) ve cevap anahtarı hazır.`,
      practicePage: 'Bu sayfanın adresi bağlantıya konamaz: sayfa bir sunucudan (http ya da https) açılmış olmalı. Başka bir adres seçip yazın.',
      packageFiles: 'Paket oluşturulamadı: sayfanın dosyaları okunamadı. Sayfa bir sunucudan (http ya da https) açılmış ve sunucuya ulaşılabiliyor olmalı.',
      practiceUrl: () => `Adres http:// ya da https:// ile başlamalı ve bir sunucu adı içermeli; en çok ${maxPracticeUrlBytes} karakter olabilir, boşluk ya da adreste kodlanmadan yazılamayan bir karakter (ş, ğ gibi) olamaz.`,
    },
    en: {
      count: 'The number of problems must be a whole number from 1 to 1000.',
      seed: 'The seed must be a whole number from 0 to 18446744073709551615.',
      low: 'The smallest value must be a whole number from -1000000 to 1000000.',
      high: 'The largest value must be a whole number from -1000000 to 1000000.',
      order: ({ low }) => `The largest value must be greater than the smallest (${low}).`,
      rows: 'The number of rows must be a whole number from 1 to 12.',
      columns: 'The number of columns must be a whole number from 1 to 12.',
      blocked: ({ rows, columns }) => `The number of forbidden cells must be a whole number from 0 to ${blockedLimit(rows, columns)}: every machine or job must keep a partner.`,
      makingSheet: 'Making the sheet…',
      makingKey: 'Making the answer key…',
      showing: 'Showing…',
      stopped: 'Stopped.',
      made: (count) => `The sheet of ${count} problem${count === 1 ? '' : 's'} and its answer key are ready.`,
      tooFew: 'Not enough problems fit these choices; widen the range or relax the conditions.',
      refused: 'No exercises could be made with these choices.',
      unusable: 'Atama cannot run with these choices.',
      right: 'The answer is right.',
      wrong: 'The answer is wrong.',
      unreadable: 'The answer cannot be read.',
      badProblem: 'The problem\'s matrix cannot be read.',
      noStudents: 'The list of students must hold at least one name.',
      longName: ({ students }) => `Line ${longNameLine(students)}: a name may have at most ${maxNameCharacters} characters.`,
      manyStudents: ({ students }) => `A class may have at most ${maxStudents} students; the list holds ${studentNames(students).length} names.`,
      versions: () => `The number of versions must be a whole number from 1 to ${maxStudents}.`,
      classSize: (v) => `A class may have at most ${maxClassProblems} problems in all (${classSizeText(v)}).`,
      listRefused: (message) => message.replace(toolListName, 'The list of students'),
      madeClass: (count, versions) => `The class's sheets (${versions} × ${count} problems) and their answer key are ready.`,
      practicePage: 'This page\'s address cannot go into a link: the page must be opened from a server (http or https). Choose another address and type it.',
      packageFiles: 'The package cannot be made: the page\'s files cannot be read. The page must be opened from a server (http or https) that can be reached.',
      practiceUrl: () => `The address must begin with http:// or https:// and name a host; it may have at most ${maxPracticeUrlBytes} characters, and no space or other character that an address cannot hold unescaped (such as ş or ğ).`,
    },
  };
  const say = (word, ...values) => {
    const text = words[english() ? 'en' : 'tr'][word];
    return typeof text === 'function' ? text(...values) : text;
  };
  // Puts the page's text into an element, marked English where it is, so
  // that a screen reader reads it as such in the Turkish page.
  const sayIn = (element, text) => {
    element.textContent = text;
    if (english()) element.lang = 'en';
    else element.removeAttribute('lang');
  };
  // What the tool said, as the page shows it. A usage error is said in the
  // page's own words: the tool's names its options, which the page has not.
  const toolMessage = (report, usageWord = 'unusable') => (
    report.ending === 'usage' ? say(usageWord) : report.message);
  const windowMode = () => (maximum.checked ? '--max' : '--min');
  const formats = {
    markdown: { extension: 'md', type: 'text/markdown' },
    latex: { extension: 'tex', type: 'application/x-tex' },
    html: { extension: 'html', type: 'text/html' },
    text: { extension: 'txt', type: 'text/plain' },
    moodle: { extension: 'xml', type: 'application/xml' },
  };

  function download(text, name, format) {
    const url = URL.createObjectURL(new Blob([text], { type: `${formats[format].type};charset=utf-8` }));
    const link = document.createElement('a');
    link.href = url;
    link.download = `${name}.${formats[format].extension}`;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  // A zip of the given files ({name, bytes}), stored as they are: the page
  // has no compressor of its own, and a platform takes either. Every file
  // has the console tool's fixed time (2024-01-01 00:00), so that the same
  // set makes the same package.
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }
  function storedZip(files) {
    const dosTime = 0;
    const dosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    const header = (size) => {
      const bytes = new Uint8Array(size);
      return { bytes, view: new DataView(bytes.buffer) };
    };
    for (const file of files) {
      const name = encoder.encode(file.name);
      const crc = crc32(file.bytes);
      const local = header(30);
      // Signature, version needed, flags, method (stored), time, date, CRC,
      // sizes, name's length, extra's length.
      [[0, 0x04034b50, 4], [4, 10, 2], [6, 0, 2], [8, 0, 2], [10, dosTime, 2], [12, dosDate, 2], [14, crc, 4],
        [18, file.bytes.length, 4], [22, file.bytes.length, 4], [26, name.length, 2], [28, 0, 2]]
        .forEach(([at, value, size]) => (size === 4 ? local.view.setUint32(at, value, true)
          : local.view.setUint16(at, value, true)));
      // Made by a Unix tool, each file -rw-rw-rw-: as the console tool's zips.
      const entry = header(46);
      [[0, 0x02014b50, 4], [4, 0x033f, 2], [6, 10, 2], [8, 0, 2], [10, 0, 2], [12, dosTime, 2], [14, dosDate, 2],
        [16, crc, 4], [20, file.bytes.length, 4], [24, file.bytes.length, 4], [28, name.length, 2], [30, 0, 2],
        [32, 0, 2], [34, 0, 2], [36, 0, 2], [38, 0x81b60000, 4], [42, offset, 4]]
        .forEach(([at, value, size]) => (size === 4 ? entry.view.setUint32(at, value, true)
          : entry.view.setUint16(at, value, true)));
      parts.push(local.bytes, name, file.bytes);
      central.push(entry.bytes, name);
      offset += 30 + name.length + file.bytes.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.length, 0);
    const end = header(22);
    [[0, 0x06054b50, 4], [4, 0, 2], [6, 0, 2], [8, files.length, 2], [10, files.length, 2], [12, centralSize, 4],
      [16, offset, 4], [20, 0, 2]]
      .forEach(([at, value, size]) => (size === 4 ? end.view.setUint32(at, value, true)
        : end.view.setUint16(at, value, true)));
    return new Blob([...parts, ...central, end.bytes], { type: 'application/zip' });
  }
  function downloadBlob(blob, fileName) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
  // The page's index.html with the package's scripts before its first one,
  // as the console tool puts them; the page's bytes otherwise as served.
  function withScripts(page, scripts) {
    const tag = new TextEncoder().encode('<script');
    let at = page.length;
    for (let i = 0; i + tag.length <= page.length; i += 1) {
      if (tag.every((byte, k) => page[i + k] === byte)) {
        at = i;
        break;
      }
    }
    const added = new TextEncoder().encode(scripts);
    const out = new Uint8Array(page.length + added.length);
    out.set(page.subarray(0, at));
    out.set(added, at);
    out.set(page.subarray(at), at + added.length);
    return out;
  }

  // Shows an HTML document in a preview frame; resolves once it is shown.
  // A large one (a thousand exercises with their worked solutions make
  // megabytes) is written into the frame some milliseconds' worth at a
  // time, a frame drawn between (a page not on the screen draws none: there
  // only another task), so that the page goes on drawing and answering
  // while the frame reads it: from its srcdoc the frame would read the end
  // of it in one task of a second or more. Each frame drawn lays out what
  // was written since the last one; much smaller pieces than these would
  // make that drawing most of the work on a slow phone. The frame stays on
  // the screen as it fills: hidden until the end, it would lay the whole
  // document out in one task. The text shown stays on the frame as `shownDocument`; a
  // later document for the same frame ends the writing of an earlier one.
  const largeDocument = 1 << 20;
  const pieceLength = 1 << 15;
  const taskMilliseconds = 24;
  const yielded = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = resolve;
    channel.port2.postMessage(null);
  });
  const pageTurn = () => (document.hidden ? yielded() : painted());
  const frameLoaded = (frame) => new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));
  function showDocument(frame, html) {
    // Printing waits for it.
    frame.showing = writeDocument(frame, html);
    return frame.showing;
  }
  async function writeDocument(frame, html) {
    const shown = (frame.shownCount ?? 0) + 1;
    frame.shownCount = shown;
    frame.shownDocument = html;
    if (html.length < largeDocument) {
      const loaded = frameLoaded(frame);
      frame.srcdoc = html;
      await loaded;
      return;
    }
    // Written over the document the frame shows, whatever it is (a srcdoc
    // one too: the frame reads its srcdoc again only when it is set).
    const written = frame.contentDocument;
    written.open();
    for (let at = 0; at < html.length && frame.shownCount === shown;) {
      // Pieces for a few milliseconds, then the page's turn.
      const started = performance.now();
      while (at < html.length && performance.now() - started < taskMilliseconds) {
        let end = Math.min(at + pieceLength, html.length);
        // A character outside the BMP is not cut in two.
        if (end < html.length && /[\ud800-\udbff]/.test(html[end - 1])) end -= 1;
        written.write(html.slice(at, end));
        at = end;
      }
      await pageTurn();
    }
    written.close();
  }

  async function printFrame(frame) {
    await frame.showing;
    frame.contentWindow.focus();
    frame.contentWindow.print();
  }

  // The worksheet of the run on the window's input and mode.
  const solutionPreview = byId('solutionPreview');
  function solutionArgs(format) {
    return [windowMode(), '--worksheet', ...methodArgs(), '--format', format, '--lang', language.value];
  }
  async function solution(format) {
    const report = await tool(solutionArgs(format), memo1.value);
    return report.output !== '' ? report.output : toolMessage(report);
  }
  let solutionShown = null;
  async function showSolution() {
    byId('solutionMode').textContent = maximum.checked ? 'maximum' : 'minimum';
    const key = JSON.stringify(solutionArgs('html').concat(memo1.value));
    if (key === solutionShown) return;
    solutionShown = key;
    await showDocument(solutionPreview, await solution('html'));
  }
  [['solutionMarkdown', 'markdown'], ['solutionLatex', 'latex'], ['solutionHtml', 'html']].forEach(([id, format]) => {
    byId(id).addEventListener('click', async () => download(await solution(format), 'atama-cozum', format));
  });
  byId('solutionPrint').addEventListener('click', async () => {
    await showSolution();
    await printFrame(solutionPreview);
  });

  // Exercises: the sheet and its key, made from the choices of the last
  // "Kâğıt ve anahtar oluştur", so that downloads match what is shown.
  const exerciseStatus = byId('exerciseStatus');
  const exerciseMake = byId('exerciseMake');
  const exerciseProgress = byId('exerciseProgress');
  const exerciseStop = byId('exerciseStop');
  let exerciseChoice = null;

  // The generator's fields, checked here as the tool checks its options
  // (cli/WorksheetTool.cpp), so that a wrong one is said at the field, in the
  // page's words, before anything runs. The fields are number inputs: their
  // value is '' unless it reads as a number.
  const fields = {
    count: byId('exerciseCount'), seed: byId('exerciseSeed'), rows: byId('exerciseRows'),
    columns: byId('exerciseColumns'), blocked: byId('exerciseBlocked'), low: byId('exerciseLow'),
    high: byId('exerciseHigh'), students: byId('exerciseStudents'), versions: byId('exerciseVersions'),
    practice: byId('exercisePractice'), practiceUrl: byId('exercisePracticeUrl'),
  };
  // A sign only where a value may be below 0, as the tool reads them.
  const wholeNumber = (text, low, high) => (low < 0n ? /^-?[0-9]+$/ : /^[0-9]+$/).test(text)
    && BigInt(text) >= low && BigInt(text) <= high;
  // The most forbidden cells a problem of the shape may have and still be
  // solvable: one allowed cell for each pair of a full assignment.
  const blockedLimit = (rows, columns) => Number(rows) * Number(columns) - Math.min(Number(rows), Number(columns));
  const rangeEnd = (text) => wholeNumber(text, -1000000n, 1000000n);

  // A class: a version of the sheet for every student of a list, or
  // anonymous versions; by the textbook method only. The list goes to the
  // tool as its standard input, and is checked here as the tool reads it
  // (exercises/ClassSheets.cpp): one name a line, the blanks around a name
  // and blank lines left out, a byte-order mark at the start dropped.
  const maxStudents = 200;
  const maxClassProblems = 1000;
  const maxNameCharacters = 60;
  const classSelect = byId('exerciseClass');
  const classChoice = () => (textbook() ? classSelect.value : '');
  const classField = () => (classChoice() === 'students' ? 'students' : 'versions');
  const studentNames = (text) => text.replace(/^\ufeff/, '').split('\n')
    .map((line, index) => ({ line: index + 1, name: line.replace(/^[ \t\r\u00a0]+|[ \t\r\u00a0]+$/g, '') }))
    .filter(({ name }) => name !== '');
  // The first line whose name is too long, counted in code points as the
  // tool counts characters; null when none is.
  const longNameLine = (text) => studentNames(text).find(({ name }) => Array.from(name).length > maxNameCharacters)
    ?.line ?? null;
  const classSize = (v) => (classChoice() === 'students' ? studentNames(v.students).length : Number(v.versions));
  const classSizeText = (v) => `${classSize(v)} × ${Number(v.count)} = ${classSize(v) * Number(v.count)}`;
  // How the tool names standard input in a list's refusal; the page says
  // "the list" instead.
  const toolListName = /^(standart girdi|standard input)/;
  function showClass() {
    const choice = classChoice();
    document.querySelectorAll('.class-students').forEach((element) => { element.hidden = choice !== 'students'; });
    document.querySelectorAll('.class-versions').forEach((element) => { element.hidden = choice !== 'versions'; });
    // The tool gives a class one round when none is asked for.
    document.querySelectorAll('.class-rounds').forEach((element) => { element.hidden = choice === ''; });
    // A hidden field is not checked: what was said at it goes too.
    showFieldErrors(fieldErrors(), ['students', 'versions']);
  }
  classSelect.addEventListener('change', showClass);

  // Practice links: under each problem of the sheet, a link (and its QR
  // code) that opens it in the practice view of this page, or of the page
  // at an address typed; by the textbook method only, on the sheet only
  // (not its key or question bank), as the tool makes them. The address is
  // checked here as the tool checks --practice-url (cli/ConsoleCommand.cpp):
  // http or https, a host, at most 300 bytes, and only the characters an
  // address may hold unescaped (all ASCII, so bytes are characters).
  const maxPracticeUrlBytes = 300;
  const practiceSelect = byId('exercisePractice');
  const practiceChoice = () => (textbook() ? practiceSelect.value : '');
  const ownAddress = () => location.origin + location.pathname;
  const typedAddress = (v) => v.practiceUrl.trim();
  const practiceAddress = (v) => (practiceChoice() === 'page' ? ownAddress() : typedAddress(v));
  function practiceUrlValid(text) {
    const scheme = /^https?:\/\//.exec(text);
    if (!scheme || text.length <= scheme[0].length || text.length > maxPracticeUrlBytes
      || !/^[A-Za-z0-9\-._~:/?#[\]@!$&'()*+,;=%]*$/.test(text)) return false;
    // A host between the user ("user@") and the port (":80").
    let authority = text.slice(scheme[0].length).split(/[/?#]/)[0];
    authority = authority.slice(authority.lastIndexOf('@') + 1);
    if (authority.startsWith('[')) return authority.length > 2 && authority.indexOf(']') > 1;
    return authority !== '' && !authority.startsWith(':');
  }
  function showPractice() {
    document.querySelectorAll('.practice-url').forEach((element) => { element.hidden = practiceChoice() !== 'url'; });
    showFieldErrors(fieldErrors(), ['practice', 'practiceUrl']);
  }
  practiceSelect.addEventListener('change', showPractice);

  // What each field must hold, given the values of all: the field, the rule
  // and the word said at it when the rule fails. A field's first failing
  // rule is the one said; a field added to the form takes a row here (and
  // its word in both languages).
  const side = (text) => wholeNumber(text, 1n, 12n);
  const problemCount = (text) => wholeNumber(text, 1n, 1000n);
  const fieldRules = [
    ['count', (v) => problemCount(v.count), 'count'],
    ['seed', (v) => wholeNumber(v.seed, 0n, 2n ** 64n - 1n), 'seed'],
    ['rows', (v) => !textbook() || side(v.rows), 'rows'],
    ['columns', (v) => !textbook() || side(v.columns), 'columns'],
    ['blocked', (v) => !textbook() || !side(v.rows) || !side(v.columns)
      || wholeNumber(v.blocked, 0n, BigInt(blockedLimit(v.rows, v.columns))), 'blocked'],
    ['low', (v) => rangeEnd(v.low), 'low'],
    ['high', (v) => rangeEnd(v.high), 'high'],
    ['high', (v) => !rangeEnd(v.low) || BigInt(v.low) < BigInt(v.high), 'order'],
    ['students', (v) => classChoice() !== 'students' || studentNames(v.students).length > 0, 'noStudents'],
    ['students', (v) => classChoice() !== 'students' || longNameLine(v.students) === null, 'longName'],
    ['students', (v) => classChoice() !== 'students' || studentNames(v.students).length <= maxStudents, 'manyStudents'],
    ['versions', (v) => classChoice() !== 'versions' || wholeNumber(v.versions, 1n, BigInt(maxStudents)), 'versions'],
    [classField, (v) => classChoice() === '' || !problemCount(v.count) || classSize(v) * Number(v.count) <= maxClassProblems,
      'classSize'],
    ['practice', () => practiceChoice() !== 'page' || practiceUrlValid(ownAddress()), 'practicePage'],
    ['practiceUrl', (v) => practiceChoice() !== 'url' || practiceUrlValid(typedAddress(v)), 'practiceUrl'],
  ];
  // The wrong fields, each with what to say at it: the word and the values.
  function fieldErrors() {
    const values = Object.fromEntries(Object.entries(fields).map(([name, field]) => [name, field.value]));
    const errors = {};
    for (const [field, holds, word] of fieldRules) {
      const name = typeof field === 'function' ? field() : field;
      if (!errors[name] && !holds(values)) errors[name] = [word, values];
    }
    return errors;
  }
  // Marks the fields of errors as wrong, with their message below them, and
  // clears the others; only `which` are touched.
  function showFieldErrors(errors, which = Object.keys(fields)) {
    for (const name of which) {
      const field = fields[name];
      const message = byId(`${field.id}Error`);
      const error = errors[name];
      sayIn(message, error ? say(...error) : '');
      message.hidden = !error;
      // A field's own help, if it has one, is read after its message.
      const described = [error ? message.id : null, field.dataset.help].filter((id) => id).join(' ');
      if (error) field.setAttribute('aria-invalid', 'true');
      else field.removeAttribute('aria-invalid');
      if (described !== '') field.setAttribute('aria-describedby', described);
      else field.removeAttribute('aria-describedby');
    }
  }
  // A field said to be wrong is checked again as it changes, and all of them
  // are said again in the other language.
  const markedFields = () => Object.keys(fields).filter((name) => fields[name].hasAttribute('aria-invalid'));
  Object.values(fields).forEach((field) => {
    field.addEventListener('input', () => showFieldErrors(fieldErrors(), markedFields()));
  });
  language.addEventListener('change', () => showFieldErrors(fieldErrors(), markedFields()));

  function exerciseFailed(text) {
    exerciseStatus.className = 'status failed';
    sayIn(exerciseStatus, text);
    byId('exerciseOutput').hidden = true;
    exerciseChoice = null;
  }
  function exerciseArgs() {
    const args = ['--exercises', byId('exerciseCount').value, '--seed', byId('exerciseSeed').value,
      byId('exerciseMode').value, '--range', `${byId('exerciseLow').value}..${byId('exerciseHigh').value}`];
    if (byId('exerciseRounds').value !== '') args.push('--rounds', byId('exerciseRounds').value);
    if (byId('exerciseOptimum').value !== '') args.push(byId('exerciseOptimum').value);
    args.push(...methodArgs());
    if (textbook()) {
      args.push('--size', `${byId('exerciseRows').value}x${byId('exerciseColumns').value}`);
      if (byId('exerciseBlocked').value !== '0') args.push('--blocked', byId('exerciseBlocked').value);
      if (byId('exerciseSameRounds').checked) args.push('--same-rounds');
    } else if (byId('exerciseExhaustive').checked) {
      args.push('--exhaustive');
    }
    if (classChoice() === 'students') args.push('--students=-');
    if (classChoice() === 'versions') args.push(`--versions=${byId('exerciseVersions').value}`);
    return args;
  }
  function keyArgs(args) {
    return args.concat(byId('exerciseFullKey').checked ? ['--key', '--worksheet'] : ['--key']);
  }
  // A run for the choice's sheet or key (`args`); the list of students, if
  // any, is its standard input.
  async function exercises(choice, args, format) {
    return toolWorker.run(args.concat('--format', format, '--lang', language.value), choice.input, english());
  }
  byId('exerciseForm').addEventListener('submit', async (event) => {
    event.preventDefault();
    const errors = fieldErrors();
    showFieldErrors(errors);
    const wrong = Object.keys(fields).filter((name) => errors[name]);
    if (wrong.length > 0) {
      exerciseFailed('');
      fields[wrong[0]].focus();
      return;
    }
    const values = { practiceUrl: fields.practiceUrl.value };
    const choice = { sheet: exerciseArgs(), input: classChoice() === 'students' ? fields.students.value : '',
      versions: classChoice() === '' ? 0 : classSize({ students: fields.students.value, versions: fields.versions.value }),
      textbook: textbook() };
    choice.key = keyArgs(choice.sheet);
    // The sheet as printed: with its practice links, if any.
    choice.printed = choice.sheet.concat(practiceChoice() === '' ? [] : ['--practice-url', practiceAddress(values)]);
    exerciseStatus.className = 'status';
    // The tool tells nothing while it works: the progress is its two runs,
    // the sheet's and the key's.
    const step = (done, word) => {
      exerciseProgress.value = done;
      sayIn(exerciseStatus, say(word));
    };
    exerciseMake.disabled = true;
    exerciseProgress.hidden = false;
    exerciseStop.hidden = !toolWorker.stoppable();
    try {
      step(0, 'makingSheet');
      const sheet = await exercises(choice, choice.printed, 'html');
      if (sheet.ending === 'failed' && choice.input !== '' && toolListName.test(sheet.message)) {
        // A list the page let through (a control character in a name, say):
        // the tool's reason, with its line, at the list.
        showFieldErrors({ students: ['listRefused', sheet.message] }, ['students']);
        exerciseFailed('');
        fields.students.focus();
        return;
      }
      if (sheet.ending !== 'done') {
        // With the fields right, what the generator can still refuse is a
        // kind of problem it finds too few of.
        exerciseFailed(sheet.ending === 'tooFewExercises' ? say('tooFew') : toolMessage(sheet, 'refused'));
        return;
      }
      step(1, 'makingKey');
      const key = await exercises(choice, choice.key, 'html');
      // Drawing the previews of a large sheet holds the page for a while:
      // that is said, and shown, first.
      step(2, 'showing');
      exerciseStop.hidden = true;
      await painted();
      exerciseChoice = choice;
      // A question bank is made by the textbook method only.
      byId('exerciseMoodle').hidden = !choice.textbook;
      // So is a package, of one set.
      byId('exerciseScorm').hidden = !choice.textbook || choice.versions > 0;
      byId('exerciseOutput').hidden = false;
      await Promise.all([showDocument(byId('exerciseSheetPreview'), sheet.output),
        showDocument(byId('exerciseKeyPreview'), key.output)]);
      sayIn(exerciseStatus, choice.versions > 0 ? say('madeClass', Number(choice.sheet[1]), choice.versions)
        : say('made', Number(choice.sheet[1])));
    } catch (error) {
      if (error !== stoppedRun) throw error;
      // What an earlier run showed stays, with its choices.
      sayIn(exerciseStatus, say('stopped'));
      exerciseMake.disabled = false;
      exerciseMake.focus();
    } finally {
      exerciseMake.disabled = false;
      exerciseProgress.hidden = true;
      exerciseStop.hidden = true;
    }
  });
  exerciseStop.addEventListener('click', () => toolWorker.stop());
  [['exerciseSheetDownload', 'printed', 'atama-alistirmalar'], ['exerciseKeyDownload', 'key', 'atama-cevap-anahtari']]
    .forEach(([id, part, name]) => {
      byId(id).addEventListener('click', async () => {
        if (!exerciseChoice) return;
        const format = byId('exerciseFormat').value;
        let report;
        try {
          report = await exercises(exerciseChoice, exerciseChoice[part], format);
        } catch (error) {
          if (error === stoppedRun) return;
          throw error;
        }
        download(report.output, name, format);
      });
    });
  // The same exercises as a question bank to import, its blanks as chosen.
  byId('exerciseMoodleDownload').addEventListener('click', async () => {
    if (!exerciseChoice) return;
    const step = byId('exerciseMoodleStep').value;
    let report;
    try {
      report = await exercises(exerciseChoice, exerciseChoice.sheet.concat(step === '' ? [] : [`--moodle-step=${step}`]),
        'moodle');
    } catch (error) {
      if (error === stoppedRun) return;
      throw error;
    }
    if (report.ending !== 'done') {
      exerciseFailed(toolMessage(report, 'refused'));
      return;
    }
    download(report.output, 'atama-soru-bankasi', 'moodle');
  });
  // The same exercises as a package for a learning platform: the tool gives
  // the package's own files and names the page's, which come from where the
  // page itself came from (or the service worker's cache).
  byId('exerciseScormDownload').addEventListener('click', async () => {
    if (!exerciseChoice) return;
    const name = 'atama-alistirma-paketi';
    let report;
    try {
      report = await exercises(exerciseChoice, exerciseChoice.sheet.concat(`--output=${name}.zip`), 'scorm');
    } catch (error) {
      if (error === stoppedRun) return;
      throw error;
    }
    if (report.ending !== 'done') {
      exerciseFailed(toolMessage(report, 'refused'));
      return;
    }
    const { scripts, entries } = JSON.parse(report.output);
    let files;
    try {
      files = await Promise.all(entries.map(async (entry) => {
        if (!entry.page) return { name: entry.name, bytes: new TextEncoder().encode(entry.text) };
        const response = await fetch(new URL(entry.name, location.href));
        if (!response.ok) throw new Error(`${entry.name}: ${response.status}`);
        const bytes = new Uint8Array(await response.arrayBuffer());
        return { name: entry.name, bytes: entry.name === 'index.html' ? withScripts(bytes, scripts) : bytes };
      }));
    } catch {
      exerciseStatus.className = 'status failed';
      sayIn(exerciseStatus, say('packageFiles'));
      return;
    }
    downloadBlob(storedZip(files), `${name}.zip`);
  });
  byId('exerciseSheetPrint').addEventListener('click', () => printFrame(byId('exerciseSheetPreview')));
  byId('exerciseKeyPrint').addEventListener('click', () => printFrame(byId('exerciseKeyPreview')));

  // The answer check, on its own problem text: how each ending of the check
  // looks (the verdict's style, and its words).
  const verdicts = {
    right: ['right', 'right'],
    wrong: ['wrong', 'wrong'],
    unreadable: ['wrong', 'unreadable'],
    refused: ['wrong', 'badProblem'],
  };
  byId('checkForm').addEventListener('submit', async (event) => {
    event.preventDefault();
    const report = await tool(['--check', byId('checkAnswer').value, byId('checkMode').value, ...methodArgs(),
      '--format', 'text', '--lang', language.value], byId('checkProblem').value);
    const [kind, word] = verdicts[report.ending] ?? ['wrong', null];
    const verdict = byId('checkVerdict');
    verdict.className = `verdict ${kind}`;
    sayIn(verdict, word ? say(word) : '');
    const said = report.message !== '' || report.ending === 'usage' ? toolMessage(report) : '';
    sayIn(byId('checkText'), [report.output, said].filter((part) => part !== '').join('\n'));
  });

  language.addEventListener('change', () => showSolution());
  // The fields that only one method has are open only with it.
  function showMethod() {
    ['exerciseRows', 'exerciseColumns', 'exerciseBlocked'].forEach((id) => { byId(id).disabled = !textbook(); });
    byId('exerciseExhaustive').disabled = textbook();
    byId('exerciseSameRounds').disabled = !textbook();
    classSelect.disabled = !textbook();
    practiceSelect.disabled = !textbook();
    showClass();
    showPractice();
    showFieldErrors(fieldErrors(), markedFields());
  }
  method.addEventListener('change', () => {
    showMethod();
    showSolution();
  });
  showMethod();

  // What the page asks of the view: its worked solution of the window's
  // matrix, shown when the view opens.
  window.atamaSheets = { showSolution };
})();
