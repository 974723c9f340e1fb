// atama's "Kendin çöz" view: the student works the textbook method step by
// step and the page's sheets module (atama-sheets) checks each step. The
// module is stateless: the page keeps the problem and the accepted steps (on
// the device, so that a reload loses nothing) and sends them with every
// request; the module replays them, then checks the new step, gives a hint,
// or lists the rest of the way ("worked"). The page only draws what the
// module's documents say and collects what the student enters; it judges
// nothing itself.
'use strict';

(() => {
  const { sheetsModule, kept, selectTab } = window.atamaPage;
  // The page's sheets module, which checks the steps; loaded with this script.
  const modulePromise = sheetsModule();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const byId = (id) => document.getElementById(id);
  const view = byId('practiceView');
  const language = byId('practiceLanguage');
  const english = () => language.value === 'en';

  const words = {
    tr: {
      steps: {
        conversion: 'Dönüştürme: her değeri en büyük değerden çıkarın',
        rowStep: 'Satır işlemi: her satırdan en küçüğünü çıkarın',
        columnStep: 'Sütun işlemi: her sütundan en küçüğünü çıkarın',
        boxing: 'Sıfırları kutulayın',
        decision: 'Çözüm en iyi mi?',
        cover: 'Sıfırları en az çizgiyle örtün',
        theta: 'θ: örtülmemiş en küçük değer',
        adjusted: 'Düzenlenmiş matris',
        assignment: 'Atama',
        total: 'Toplam',
        finished: 'Bitti',
      },
      help: {
        matrix: 'Her hücrede önceki değer yazılı: değişen hücreye yenisini yazın, değişmeyeni boş bırakın (ok tuşları hücreler arasında gezer, Enter kontrol eder).',
        boxing: 'Kutulanacak sıfırlara dokunun ya da hücrede Boşluk tuşuna basın.',
        decision: 'Kaç sıfır kutuladığınızı yazın ve çözümün en iyi olup olmadığını seçin.',
        cover: 'Çizgi çekilecek satır ve sütunların başlığına dokunun ya da başlıkta Boşluk tuşuna basın.',
        theta: 'Örtülmemiş hücrelerin en küçük değerini yazın.',
        assignment: 'Her iş için bir çift İŞ-MAKİNA yazın (iş sütunun, makina satırın numarası), boşlukla ayrılmış: 1-2 2-1 …',
        total: 'Atamanın toplamını, problemin kendi değerleriyle yazın.',
      },
      short: {
        conversion: 'Dönüştürme adımı',
        rowStep: 'Satır adımı',
        columnStep: 'Sütun adımı',
        boxing: 'Kutulama adımı',
        decision: 'Karar adımı',
        cover: 'Örtme adımı',
        theta: 'θ adımı',
        adjusted: 'Düzenleme adımı',
        assignment: 'Atama adımı',
        total: 'Toplam adımı',
      },
      step: (n, name) => `${n}. adım: ${name}`,
      round: (n) => ` (${n}. tur)`,
      nextStep: (name) => `Sıradaki adım: ${name}`,
      finishedNext: 'Problem bitti; özet aşağıda.',
      cellBefore: (r, c, before) => `satır ${r}, sütun ${c}, önceki değer ${before}`,
      matrixCaption: (name) => `${name}: hücrelerde önceki değerler`,
      hintMatrix: 'İpucundaki matris',
      faded: (count, list) => `İlk ${count} adım senin için yapıldı: ${list}.`,
      fadedSome: (count, list) => `${count} adım senin için yapıldı: ${list}.`,
      setAside: (name) => `Bu cihazda kayıtlı bir çalışma bu sayfaya uymadığı için açılmadı. Silinmedi; "${name}" adıyla ayrı saklandı.`,
      resumed: 'Bu problemdeki çalışman kaldığın yerden sürüyor.',
      restartAsk: 'Bu problemdeki bütün adımların, ipuçların ve denemelerin silinip problem baştan başlasın mı?',
      keptTitle: 'Kayıtlı çalışmalar',
      keptItem: (rows, columns, maximum, steps, finished) => `${rows} × ${columns}, ${maximum ? 'en büyük' : 'en küçük'}: ${finished ? 'bitti' : `${steps} adım yapıldı`}`,
      decimalPoint: ',',
      pricesSummary: 'Fiyatlar ve alt sınır',
      pricesCaption: 'Şimdiye kadar satırlardan (u) ve sütunlardan (v) çıkarılanlar',
      priceRow: 'u (satır)',
      priceColumn: 'v (sütun)',
      bound: (bound, raised) => `Alt sınır: Σu + Σv = ${bound}; hiçbir atama bundan az tutmaz.${raised === null ? '' : ` Son adım sınırı ${raised} artırdı.`}`,
      certificate: 'Kanıt',
      certificateValue: (rows, columns, bound, total, maximum) => `u = (${rows}), v = (${columns}); Σu + Σv = ${bound}`
        + (maximum ? ' (dönüştürülmüş matriste)' : ` = ${total}`),
      tabs: ['Pencere', 'Çalışma kâğıdı', 'Kendin çöz'],
      tabList: 'Görünüm',
      cell: (r, c) => `satır ${r}, sütun ${c}`,
      rowLine: (r) => `satır ${r} çizgisi`,
      columnLine: (c) => `sütun ${c} çizgisi`,
      dummy: 'kukla',
      lined: 'çizgili',
      boxedMark: 'kutulu',
      faultMark: 'işaretli',
      hintMark: 'ipucunda',
      boxingGrid: 'Matris: kutulu sıfırlar',
      coverGrid: 'Matris: çizgiler',
      matrixGrid: 'Matris',
      optimalYes: 'Evet, en iyi',
      optimalNo: 'Hayır, en iyi değil',
      optimalLegend: 'En iyi mi?',
      count: 'Kutulu sıfır sayısı',
      theta: 'θ',
      answer: 'Atama (İŞ-MAKİNA çiftleri)',
      total: 'Toplam',
      chooseOptimal: 'Çözümün en iyi olup olmadığını seçin ve kutulu sıfır sayısını yazın.',
      hintButton: (used) => (used === 0 ? 'İpucu' : `İpucu (${used}/3)`),
      hintLevel: (level) => `${level}. ipucu: `,
      history: (n) => `Kabul edilen adımlar (${n})`,
      auto: 'örnekten',
      about: (rows, columns, maximum) => `${rows} × ${columns} problem, ${maximum ? 'en büyük' : 'en küçük'} toplam aranıyor.`,
      example: (n, count) => `Çalışılmış örnek: ${n}. adım / ${count}`,
      boxedList: 'Kutulu sıfırlar',
      lines: 'Çizgiler',
      rowsWord: 'satır',
      columnsWord: 'sütun',
      none: 'yok',
      optimal: (yes, count) => `${yes ? 'En iyi' : 'En iyi değil'}, ${count} kutulu sıfır`,
      firstTry: 'İlk denemede doğru',
      firstTryValue: (right, all) => `${right} / ${all} adım`,
      hintsUsed: 'Kullanılan ipucu',
      assignmentLabel: 'Atama',
      totalLabel: 'Toplam',
      infeasible: 'Bu problemde yasak hücrelerden kaçınan bir atama yok: çözülecek bir şey kalmadı.',
      copied: 'Kopyalandı.',
      notCopied: 'Kopyalanamadı; özeti seçip kopyalayın.',
      summaryTitle: 'Atama problemi: kendi çözümüm',
      replayFailed: (n) => `Kaydedilen ${n}. adım bu problemde artık doğru sayılmıyor; oradan devam edin.`,
    },
    en: {
      steps: {
        conversion: 'Conversion: take every value from the largest',
        rowStep: 'Row step: take each row\'s smallest value from it',
        columnStep: 'Column step: take each column\'s smallest value from it',
        boxing: 'Box the zeros',
        decision: 'Is the solution optimal?',
        cover: 'Cover the zeros with the fewest lines',
        theta: 'θ: the smallest uncovered value',
        adjusted: 'The adjusted matrix',
        assignment: 'The assignment',
        total: 'The total',
        finished: 'Finished',
      },
      help: {
        matrix: 'Each cell shows its value before the step: write the new value into a cell that changes, leave the others empty (the arrow keys move between cells, Enter checks).',
        boxing: 'Tap the zeros to box, or press Space on a cell.',
        decision: 'Write how many zeros you boxed and choose whether the solution is optimal.',
        cover: 'Tap the headers of the rows and columns to draw a line through, or press Space on a header.',
        theta: 'Write the smallest value of the uncovered cells.',
        assignment: 'Write a pair JOB-MACHINE for each job (the job is the column\'s number, the machine the row\'s), separated by blanks: 1-2 2-1 …',
        total: 'Write the assignment\'s total, on the problem\'s own values.',
      },
      short: {
        conversion: 'Conversion step',
        rowStep: 'Row step',
        columnStep: 'Column step',
        boxing: 'Boxing step',
        decision: 'Decision step',
        cover: 'Cover step',
        theta: 'θ step',
        adjusted: 'Adjustment step',
        assignment: 'Assignment step',
        total: 'Total step',
      },
      step: (n, name) => `Step ${n}: ${name}`,
      round: (n) => ` (round ${n})`,
      nextStep: (name) => `Next step: ${name}`,
      finishedNext: 'The problem is finished; the summary follows.',
      cellBefore: (r, c, before) => `row ${r}, column ${c}, value before ${before}`,
      matrixCaption: (name) => `${name}: the cells show the values before`,
      hintMatrix: 'The matrix of the hint',
      faded: (count, list) => `The first ${count} steps were done for you: ${list}.`,
      fadedSome: (count, list) => `${count} steps were done for you: ${list}.`,
      setAside: (name) => `Work kept on this device did not fit this page and was not opened. It was not deleted; it is kept apart as "${name}".`,
      resumed: 'Your work on this problem goes on where you left it.',
      restartAsk: 'Delete every step, hint and try of this problem and start it again?',
      keptTitle: 'Kept work',
      keptItem: (rows, columns, maximum, steps, finished) => `${rows} × ${columns}, ${maximum ? 'largest' : 'smallest'}: ${finished ? 'finished' : `${steps} steps done`}`,
      decimalPoint: '.',
      pricesSummary: 'Prices and the lower bound',
      pricesCaption: 'What has been taken from the rows (u) and the columns (v) so far',
      priceRow: 'u (row)',
      priceColumn: 'v (column)',
      bound: (bound, raised) => `Lower bound: Σu + Σv = ${bound}; no assignment costs less.${raised === null ? '' : ` The last step raised it by ${raised}.`}`,
      certificate: 'Proof',
      certificateValue: (rows, columns, bound, total, maximum) => `u = (${rows}), v = (${columns}); Σu + Σv = ${bound}`
        + (maximum ? ' (on the converted matrix)' : ` = ${total}`),
      tabs: ['Window', 'Worksheet', 'Solve it yourself'],
      tabList: 'Views',
      cell: (r, c) => `row ${r}, column ${c}`,
      rowLine: (r) => `line through row ${r}`,
      columnLine: (c) => `line through column ${c}`,
      dummy: 'dummy',
      lined: 'lined',
      boxedMark: 'boxed',
      faultMark: 'marked',
      hintMark: 'in the hint',
      boxingGrid: 'The matrix: boxed zeros',
      coverGrid: 'The matrix: lines',
      matrixGrid: 'The matrix',
      optimalYes: 'Yes, optimal',
      optimalNo: 'No, not optimal',
      optimalLegend: 'Optimal?',
      count: 'Boxed zeros',
      theta: 'θ',
      answer: 'Assignment (JOB-MACHINE pairs)',
      total: 'Total',
      chooseOptimal: 'Choose whether the solution is optimal and write the number of boxed zeros.',
      hintButton: (used) => (used === 0 ? 'Hint' : `Hint (${used}/3)`),
      hintLevel: (level) => `Hint ${level}: `,
      history: (n) => `Accepted steps (${n})`,
      auto: 'from the example',
      about: (rows, columns, maximum) => `A ${rows} × ${columns} problem; the ${maximum ? 'largest' : 'smallest'} total is sought.`,
      example: (n, count) => `Worked example: step ${n} of ${count}`,
      boxedList: 'Boxed zeros',
      lines: 'Lines',
      rowsWord: 'rows',
      columnsWord: 'columns',
      none: 'none',
      optimal: (yes, count) => `${yes ? 'Optimal' : 'Not optimal'}, ${count} boxed zeros`,
      firstTry: 'Right the first time',
      firstTryValue: (right, all) => `${right} of ${all} steps`,
      hintsUsed: 'Hints used',
      assignmentLabel: 'Assignment',
      totalLabel: 'Total',
      infeasible: 'No assignment of this problem avoids the forbidden cells: there is nothing to solve.',
      copied: 'Copied.',
      notCopied: 'Could not copy; select the summary and copy it.',
      summaryTitle: 'Assignment problem: my solution',
      replayFailed: (n) => `The kept step ${n} is no longer right for this problem; go on from there.`,
    },
  };
  const say = (word, ...values) => {
    const text = words[english() ? 'en' : 'tr'][word];
    return typeof text === 'function' ? text(...values) : text;
  };
  const matrixKinds = new Set(['conversion', 'rowStep', 'columnStep', 'adjusted']);
  // A number as the view's language writes it ("1,5" or "1.5"), however it
  // was typed or written; anything else as it is, a forbidden cell as M.
  const shownNumber = (value) => {
    if (value === null || value === undefined) return 'M';
    const text = String(value).trim();
    return /^-?[0-9]+([.,][0-9]+)?$/.test(text) ? text.replace(/[.,]/, say('decimalPoint')) : text;
  };

  // The view's fixed texts, in the chosen language: each element with an
  // English text keeps its Turkish one beside it.
  function sayFixedTexts() {
    view.querySelectorAll('[data-en]').forEach((element) => {
      if (element.dataset.tr === undefined) element.dataset.tr = element.textContent;
      element.textContent = english() ? element.dataset.en : element.dataset.tr;
    });
    if (english()) view.lang = 'en';
    else view.removeAttribute('lang');
  }

  // One request to the module; the answer as a document.
  function ask(module, request) {
    const bytes = encoder.encode(JSON.stringify({ language: language.value, ...request }));
    const at = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, at);
      module._AtamaPractice(at, bytes.length);
      // Read the heap only now: the call may have grown it.
      const output = module._AtamaOutput();
      return JSON.parse(decoder.decode(module.HEAPU8.subarray(output, output + module._AtamaOutputSize())));
    } finally {
      module._free(at);
    }
  }
  const call = async (request) => ask(await modulePromise, request);

  // The work on each problem is kept on the device, each problem under its
  // own key, so that going back to a link, a QR code or a typed problem
  // finds its work again: "practice.list" holds {"schema", "current", "keys"}
  // (the problems' keys, the latest first, at most keptProblems of them) and
  // "practice.<hash of the key>" each problem's session: {"schema", "key",
  // the problem as the module wrote it, "info" (its rows and columns),
  // "link", "fade" (the steps left to the student, or null), the accepted
  // steps, per accepted step whether it came from the example, was right the
  // first time and how many hints it took, "faded" (step kinds done for the
  // student while they stay right), the current step's tries, hints and
  // last check, and its unfinished input}. A key is a link's fragment, else
  // the goal and the problem's text. Whatever does not fit that shape (an
  // older or newer page's, a damaged one) is never drawn: it is moved to
  // "practice.setAside.<time>" and the view says so.
  const sessionSchema = 2;
  const keptProblems = 20;
  let session = null;
  const freshCurrent = () => ({ tries: 0, hints: 0, level: 0, checked: null });
  const storeName = (key) => {
    // FNV-1a: a short name for a key that may be a whole matrix's text.
    let hash = 0x811c9dc5;
    for (const char of key) hash = Math.imul(hash ^ char.codePointAt(0), 0x01000193) >>> 0;
    return `practice.${hash.toString(16).padStart(8, '0')}`;
  };
  const problemKey = (link, problem) => link ?? `${problem.maximum ? 'max' : 'min'}:${problem.text}`;
  function readJson(name) {
    const text = kept.read(name);
    if (text === null) return { missing: true };
    try {
      return { value: JSON.parse(text) };
    } catch {
      return { bad: true, text };
    }
  }
  const isCount = (value) => Number.isInteger(value) && value >= 0;
  const isStep = (step) => step !== null && typeof step === 'object' && typeof step.kind === 'string';
  function fits(stored, key) {
    const s = stored;
    return s !== null && typeof s === 'object' && s.schema === sessionSchema && typeof s.key === 'string'
      && (key === undefined || s.key === key)
      && typeof s.problem?.text === 'string' && typeof s.problem.maximum === 'boolean'
      && isCount(s.info?.rows) && isCount(s.info?.columns)
      && (s.link === null || typeof s.link === 'string') && (s.fade === null || isCount(s.fade))
      && Array.isArray(s.steps) && s.steps.every(isStep)
      && Array.isArray(s.record) && s.record.length === s.steps.length
      && s.record.every((r) => r !== null && typeof r === 'object' && typeof r.auto === 'boolean'
        && typeof r.firstTry === 'boolean' && isCount(r.hints))
      && Array.isArray(s.faded) && s.faded.every((kind) => typeof kind === 'string')
      && s.current !== null && typeof s.current === 'object' && isCount(s.current.tries)
      && isCount(s.current.hints) && isCount(s.current.level) && s.current.level <= 3
      && (s.current.checked === null || (typeof s.current.checked === 'object' && isCount(s.current.checked.index)
        && s.current.checked.index <= s.steps.length && isStep(s.current.checked.step)))
      && (s.draft === null || isStep(s.draft));
  }
  // Moves what is kept under `name` aside, unread, and says so.
  let setAsideNote = '';
  function setAside(name, text) {
    const aside = `practice.setAside.${Date.now()}`;
    kept.write(aside, text ?? kept.read(name) ?? '');
    kept.remove(name);
    setAsideNote = say('setAside', `atama.${aside}`);
    showSetAside();
  }
  function showSetAside() {
    const note = byId('practiceSetAside');
    note.textContent = setAsideNote;
    note.hidden = setAsideNote === '';
  }
  function readList() {
    const read = readJson('practice.list');
    const list = read.value;
    if (read.missing) return { schema: sessionSchema, current: null, keys: [] };
    if (read.bad || list === null || typeof list !== 'object' || list.schema !== sessionSchema
        || !Array.isArray(list.keys) || !list.keys.every((k) => typeof k === 'string')
        || !(list.current === null || typeof list.current === 'string')) {
      setAside('practice.list', read.text);
      return { schema: sessionSchema, current: null, keys: [] };
    }
    return list;
  }
  function writeList(list) {
    kept.write('practice.list', JSON.stringify(list));
  }
  function save() {
    if (!session) return;
    kept.write(storeName(session.key), JSON.stringify(session));
    const list = readList();
    const keys = [session.key, ...list.keys.filter((key) => key !== session.key)];
    keys.slice(keptProblems).forEach((key) => kept.remove(storeName(key)));
    writeList({ schema: sessionSchema, current: session.key, keys: keys.slice(0, keptProblems) });
  }
  // The kept session of a problem's key, or null; one that does not fit is
  // set aside.
  function restoreSession(key) {
    const name = storeName(key);
    const read = readJson(name);
    if (read.missing) return null;
    if (!read.bad && fits(read.value, key)) return read.value;
    // Another key of the same hash is another problem's work, not a fault.
    if (!read.bad && read.value?.schema === sessionSchema && typeof read.value.key === 'string'
        && read.value.key !== key) return null;
    setAside(name, read.text);
    return null;
  }
  function forget(key) {
    kept.remove(storeName(key));
    const list = readList();
    writeList({ ...list, current: list.current === key ? null : list.current, keys: list.keys.filter((k) => k !== key) });
  }
  // The one session the page kept before it kept one per problem: taken
  // over as its problem's when it has that page's shape, else set aside.
  function takeOlderSession() {
    const read = readJson('practice');
    if (read.missing) return;
    const older = read.value;
    if (!read.bad && older !== null && typeof older === 'object' && older.schema === undefined
        && typeof older.problem?.text === 'string') {
      const link = typeof older.link === 'string' ? older.link : null;
      const taken = { ...older, schema: sessionSchema, key: problemKey(link, older.problem), link, fade: null,
        faded: [], current: { ...older.current, checked: null }, draft: older.draft ?? null };
      if (fits(taken)) {
        kept.remove('practice');
        const list = readList();
        kept.write(storeName(taken.key), JSON.stringify(taken));
        writeList({ schema: sessionSchema, current: taken.key,
          keys: [taken.key, ...list.keys.filter((k) => k !== taken.key)].slice(0, keptProblems) });
        return;
      }
    }
    setAside('practice', read.text);
  }

  let state = null; // the module's state after the accepted steps
  let example = null; // the worked example being shown: its steps and where
  let lastHint = null;

  // Grids. Rows and columns count from 1, as in the module's documents;
  // every focusable control of a grid carries its place (data-r, data-c;
  // 0 for a header), so that the arrow keys move between them.
  const isDummyRow = (r) => state.dummyRows.includes(r);
  const isDummyColumn = (c) => state.dummyColumns.includes(c);
  const hidden = (text) => {
    const span = document.createElement('span');
    span.className = 'visually-hidden';
    span.textContent = text;
    return span;
  };
  function headerContent(index, dummy, lined) {
    const number = document.createElement('span');
    number.className = 'label-number';
    number.textContent = String(index);
    const parts = [number];
    if (dummy) {
      const small = document.createElement('small');
      small.textContent = say('dummy');
      parts.push(' ', small);
    }
    if (lined) parts.push(hidden(` (${say('lined')})`));
    return parts;
  }

  // A table of the matrix: `cell(r, c, value)` gives each cell's content,
  // `rowHeader(r)`/`columnHeader(c)` a header's (by default the number).
  function matrixTable({ matrix, caption, cell, rowHeader, columnHeader, lines = {}, boxed = [], captionShown = true }) {
    const rowLines = new Set(lines.rows ?? []);
    const columnLines = new Set(lines.columns ?? []);
    const boxedSet = new Set(boxed.map(({ row, column }) => `${row},${column}`));
    const table = document.createElement('table');
    table.className = 'grid';
    const captionElement = table.createCaption();
    captionElement.textContent = caption;
    if (!captionShown) captionElement.className = 'visually-hidden';
    const head = table.createTHead().insertRow();
    const corner = document.createElement('td');
    corner.className = 'corner';
    head.append(corner);
    matrix.forEach((_, index) => {
      const c = index + 1;
      const th = document.createElement('th');
      th.scope = 'col';
      th.dataset.c = String(c);
      th.dataset.place = 'column';
      if (columnLines.has(c)) th.classList.add('line-column');
      th.append(...(columnHeader ? columnHeader(c) : headerContent(c, isDummyColumn(c), columnLines.has(c))));
      head.append(th);
    });
    const body = table.createTBody();
    matrix.forEach((values, index) => {
      const r = index + 1;
      const tr = body.insertRow();
      const th = document.createElement('th');
      th.scope = 'row';
      th.dataset.r = String(r);
      th.dataset.place = 'row';
      if (rowLines.has(r)) th.classList.add('line-row');
      th.append(...(rowHeader ? rowHeader(r) : headerContent(r, isDummyRow(r), rowLines.has(r))));
      tr.append(th);
      values.forEach((value, columnIndex) => {
        const c = columnIndex + 1;
        const td = tr.insertCell();
        td.dataset.r = String(r);
        td.dataset.c = String(c);
        if (rowLines.has(r)) td.classList.add('line-row');
        if (columnLines.has(c)) td.classList.add('line-column');
        if (value === null) td.classList.add('forbidden');
        const content = cell ? cell(r, c, value) : null;
        if (content !== null) {
          td.append(content);
        } else {
          const span = document.createElement('span');
          span.className = 'value';
          span.textContent = shownNumber(value);
          if (boxedSet.has(`${r},${c}`)) {
            span.classList.add('boxed');
            span.append(hidden(` (${say('boxedMark')})`));
          }
          td.append(span);
        }
      });
    });
    table.addEventListener('keydown', moveInGrid);
    return table;
  }

  // The arrow keys go to the next control of the grid in their direction; in
  // a text field left and right move the caret first.
  function moveInGrid(event) {
    const moves = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
    const move = moves[event.key];
    const from = event.target;
    if (!move || from.dataset.r === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
    if (from.tagName === 'INPUT' && move[1] !== 0) {
      const atEdge = move[1] < 0 ? from.selectionStart === 0 && from.selectionEnd === 0
        : from.selectionStart === from.value.length;
      if (!atEdge) return;
    }
    const r = Number(from.dataset.r);
    const c = Number(from.dataset.c);
    const candidates = [...event.currentTarget.querySelectorAll('input[data-r], button[data-r]')]
      .filter((element) => !element.disabled)
      .map((element) => ({ element, r: Number(element.dataset.r), c: Number(element.dataset.c) }))
      .filter((place) => (move[0] === 0 ? place.r === r && Math.sign(place.c - c) === move[1]
        : place.c === c && Math.sign(place.r - r) === move[0]))
      .sort((a, b) => Math.abs(a.r - r) + Math.abs(a.c - c) - Math.abs(b.r - r) - Math.abs(b.c - c));
    if (candidates.length === 0) return;
    event.preventDefault();
    candidates[0].element.focus();
    if (candidates[0].element.tagName === 'INPUT') candidates[0].element.select();
  }

  // A toggle of the grid: a button that says whether it is on.
  function toggle(label, r, c, text) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'toggle';
    button.dataset.r = String(r);
    button.dataset.c = String(c);
    button.setAttribute('aria-pressed', 'false');
    button.setAttribute('aria-label', label);
    button.textContent = text;
    button.addEventListener('click', () => {
      if (button.disabled) return;
      button.setAttribute('aria-pressed', String(button.getAttribute('aria-pressed') !== 'true'));
      changed();
    });
    return button;
  }
  const pressed = (button) => button.getAttribute('aria-pressed') === 'true';

  function field(labelText, input, id) {
    const wrapper = document.createElement('div');
    wrapper.className = 'practice-field';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = labelText;
    input.id = id;
    wrapper.append(label, input);
    return wrapper;
  }
  function textInput(mode) {
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = mode;
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.addEventListener('input', changed);
    return input;
  }

  const grid = byId('practiceGrid');
  const fields = byId('practiceFields');
  // The controls of the step on show, by kind: what collect() reads and
  // fill() writes.
  let controls = {};

  // Draws the step due in `state`: the grid or fields the student fills.
  function drawStep(kind) {
    controls = { kind };
    grid.replaceChildren();
    fields.replaceChildren();
    const lines = { rows: state.rowLines, columns: state.columnLines };
    const short = say('short')[kind] ?? '';
    if (matrixKinds.has(kind)) {
      // One grid: each cell shows its value before the step and takes the
      // new one in place; a cell left empty keeps its value. The new matrix
      // needs no sign and no M (a forbidden cell stays one and takes
      // nothing): the number keyboard has all it needs.
      controls.cells = [];
      grid.append(matrixTable({
        matrix: state.matrix,
        caption: say('matrixCaption', short),
        lines,
        cell: (r, c, value) => {
          if (value === null) return null;
          const before = shownNumber(value);
          const input = textInput('decimal');
          input.className = 'cell-input';
          input.enterKeyHint = 'done';
          input.dataset.r = String(r);
          input.dataset.c = String(c);
          input.dataset.before = String(value);
          input.placeholder = before;
          input.setAttribute('aria-label', say('cellBefore', r, c, before));
          controls.cells.push(input);
          // Shown small in the corner once a new value hides the placeholder.
          const old = document.createElement('span');
          old.className = 'before';
          old.setAttribute('aria-hidden', 'true');
          old.textContent = before;
          const wrapper = document.createElement('span');
          wrapper.className = 'cell-place';
          wrapper.append(input, old);
          return wrapper;
        },
      }));
    } else if (kind === 'boxing') {
      controls.boxes = [];
      grid.append(matrixTable({
        matrix: state.matrix,
        caption: `${short}: ${say('boxingGrid')}`,
        cell: (r, c, value) => {
          if (value === null) return null;
          const button = toggle(`${say('cell', r, c)}: ${value}`, r, c, value);
          controls.boxes.push(button);
          return button;
        },
      }));
    } else if (kind === 'cover') {
      controls.rows = [];
      controls.columns = [];
      const header = (list, r, c, index, dummy, label) => {
        const button = toggle(label, r, c, String(index));
        button.classList.add('line-toggle');
        if (dummy) {
          const small = document.createElement('small');
          small.textContent = say('dummy');
          button.append(' ', small);
        }
        // The line is drawn through the row or column as it is switched.
        button.addEventListener('click', () => drawCoverLines());
        list.push(button);
        return [button];
      };
      grid.append(matrixTable({
        matrix: state.matrix,
        caption: `${short}: ${say('coverGrid')}`,
        boxed: state.boxed,
        rowHeader: (r) => header(controls.rows, r, 0, r, isDummyRow(r), say('rowLine', r)),
        columnHeader: (c) => header(controls.columns, 0, c, c, isDummyColumn(c), say('columnLine', c)),
      }));
    } else if (['decision', 'theta', 'assignment', 'total'].includes(kind)) {
      grid.append(matrixTable({ matrix: state.matrix, caption: `${short}: ${say('matrixGrid')}`, lines, boxed: state.boxed }));
      if (kind === 'decision') {
        const group = document.createElement('fieldset');
        group.className = 'practice-field';
        const legend = document.createElement('legend');
        legend.textContent = say('optimalLegend');
        group.append(legend);
        controls.optimal = [true, false].map((value) => {
          const label = document.createElement('label');
          label.className = 'check choice';
          const radio = document.createElement('input');
          radio.type = 'radio';
          radio.name = 'practiceOptimal';
          radio.value = String(value);
          radio.addEventListener('change', changed);
          label.append(radio, say(value ? 'optimalYes' : 'optimalNo'));
          group.append(label);
          return radio;
        });
        controls.count = textInput('numeric');
        controls.count.enterKeyHint = 'done';
        fields.append(group, field(say('count'), controls.count, 'practiceCount'));
      } else {
        // θ is never below zero; a total is below zero only for a problem
        // with values below zero, whose minus sign the number keyboard may lack.
        const signed = kind === 'total' && /-/.test(session.problem.text);
        const input = textInput(kind === 'assignment' || signed ? 'text' : 'decimal');
        input.enterKeyHint = 'done';
        if (kind === 'assignment') input.classList.add('wide-input');
        controls.value = input;
        fields.append(field(say(kind === 'assignment' ? 'answer' : kind), input, 'practiceValue'));
      }
    }
  }

  function drawCoverLines() {
    const rows = new Set(controls.rows.filter(pressed).map((b) => Number(b.dataset.r)));
    const columns = new Set(controls.columns.filter(pressed).map((b) => Number(b.dataset.c)));
    grid.querySelectorAll('td[data-r], th[data-r], th[data-c]').forEach((cell) => {
      cell.classList.toggle('line-row', rows.has(Number(cell.dataset.r)));
      cell.classList.toggle('line-column', columns.has(Number(cell.dataset.c)));
    });
  }

  // The step the student has entered, as the module reads one.
  // A matrix cell left empty keeps its value, unless `raw` (the draft,
  // which keeps what was typed and nothing else).
  function collect({ raw = false } = {}) {
    const { kind } = controls;
    if (matrixKinds.has(kind)) {
      const matrix = state.matrix.map((row) => row.map(() => null));
      controls.cells.forEach((input) => {
        const typed = input.value.trim();
        matrix[Number(input.dataset.r) - 1][Number(input.dataset.c) - 1] = typed === '' && !raw ? input.dataset.before : typed;
      });
      return { kind, matrix };
    }
    if (kind === 'boxing') {
      return { kind, cells: controls.boxes.filter(pressed).map((b) => [Number(b.dataset.r), Number(b.dataset.c)]) };
    }
    if (kind === 'cover') {
      return { kind, rows: controls.rows.filter(pressed).map((b) => Number(b.dataset.r)),
        columns: controls.columns.filter(pressed).map((b) => Number(b.dataset.c)) };
    }
    if (kind === 'decision') {
      const chosen = controls.optimal.find((radio) => radio.checked);
      return { kind, optimal: chosen ? chosen.value === 'true' : null, count: controls.count.value.trim() };
    }
    if (kind === 'assignment') return { kind, answer: controls.value.value };
    if (kind === 'theta' || kind === 'total') return { kind, value: controls.value.value.trim() };
    return null;
  }

  // Puts a step (the student's kept input, a hint's answer or a step of the
  // worked example) into the controls.
  function fill(step) {
    if (!step || step.kind !== controls.kind) return;
    const { kind } = controls;
    if (matrixKinds.has(kind)) {
      controls.cells.forEach((input) => {
        const value = step.matrix?.[Number(input.dataset.r) - 1]?.[Number(input.dataset.c) - 1];
        input.value = value === null || value === undefined ? '' : String(value);
      });
    } else if (kind === 'boxing') {
      const on = new Set((step.cells ?? []).map(([r, c]) => `${r},${c}`));
      controls.boxes.forEach((b) => b.setAttribute('aria-pressed', String(on.has(`${b.dataset.r},${b.dataset.c}`))));
    } else if (kind === 'cover') {
      const rows = new Set(step.rows ?? []);
      const columns = new Set(step.columns ?? []);
      controls.rows.forEach((b) => b.setAttribute('aria-pressed', String(rows.has(Number(b.dataset.r)))));
      controls.columns.forEach((b) => b.setAttribute('aria-pressed', String(columns.has(Number(b.dataset.c)))));
      drawCoverLines();
    } else if (kind === 'decision') {
      controls.optimal.forEach((radio) => { radio.checked = step.optimal !== null && radio.value === String(step.optimal); });
      controls.count.value = step.count === undefined || step.count === null ? '' : String(step.count);
    } else if (kind === 'assignment') {
      controls.value.value = step.answer ?? '';
    } else if (kind === 'theta' || kind === 'total') {
      controls.value.value = step.value === undefined || step.value === null ? '' : String(step.value);
    }
  }

  // A hint's answer as a step.
  const hintStep = (hint) => ({
    kind: hint.step,
    matrix: hint.matrix,
    cells: hint.cells.map(({ row, column }) => [row, column]),
    rows: hint.rows,
    columns: hint.columns,
    optimal: hint.optimal,
    count: hint.count,
    value: hint.value,
    answer: hint.answer,
  });

  // Every input kept as it is typed.
  function changed() {
    if (!session || example) return;
    session.draft = collect({ raw: true });
    save();
  }

  // Marks on the grid: what a verdict points at (class "fault") or a hint
  // (class "hinted"). A mark is an outline and a symbol, and a screen reader
  // hears it in the cell's or header's name.
  const markWords = { fault: 'faultMark', hinted: 'hintMark' };
  // A control's name: its place, then its marks.
  function relabel(element) {
    const control = element.querySelector('input, button');
    if (!control) return;
    control.dataset.label ??= control.getAttribute('aria-label');
    const marks = Object.keys(markWords).filter((kind) => element.classList.contains(kind));
    control.setAttribute('aria-label', control.dataset.label + marks.map((kind) => ` (${say(markWords[kind])})`).join(''));
  }
  function clearMarks(kind) {
    grid.querySelectorAll(`.${kind}`).forEach((element) => {
      element.classList.remove(kind);
      element.querySelector(`.mark-${kind}`)?.remove();
      relabel(element);
    });
  }
  function mark(kind, { cells = [], rows = [], columns = [] }) {
    clearMarks(kind);
    const table = grid.querySelector('table');
    if (!table) return;
    const put = (element) => {
      if (!element || element.classList.contains(kind)) return;
      element.classList.add(kind);
      const note = hidden(` (${say(markWords[kind])})`);
      note.classList.add(`mark-${kind}`);
      element.append(note);
      relabel(element);
    };
    cells.forEach(({ row, column }) => put(table.querySelector(`td[data-r="${row}"][data-c="${column}"]`)));
    rows.forEach((r) => put(table.querySelector(`th[data-r="${r}"]`)));
    columns.forEach((c) => put(table.querySelector(`th[data-c="${c}"]`)));
  }

  const feedback = byId('practiceFeedback');
  const hintText = byId('practiceHintText');
  // A verdict, and after a right one which step comes (or that the problem
  // is finished): said in the live region with the verdict.
  function showVerdict(verdict, next = null) {
    const parts = [];
    const head = document.createElement('p');
    head.className = `verdict ${verdict.right ? 'right' : 'wrong'}`;
    head.textContent = `${verdict.right ? '✓' : '✗'} ${verdict.text}`;
    if (verdict.right && next) {
      head.append(' ', next === 'finished' ? say('finishedNext') : say('nextStep', say('short')[next] ?? ''));
    }
    parts.push(head);
    if (verdict.faults.length > 0) {
      const list = document.createElement('ul');
      list.className = 'faults';
      verdict.faults.forEach((fault) => {
        const item = document.createElement('li');
        item.textContent = fault.text;
        item.dataset.fault = fault.kind;
        list.append(item);
      });
      parts.push(list);
    }
    feedback.replaceChildren(...parts);
  }
  // A long verdict under a phone's grid runs below the screen: the page
  // scrolls it up, but never past the button that asked for it, so that the
  // grid's marks stay as near as they can.
  function revealVerdict() {
    const seen = window.visualViewport;
    const bottom = seen ? seen.offsetTop + seen.height : window.innerHeight;
    const below = feedback.getBoundingClientRect().bottom + 8 - bottom;
    const room = byId('practiceCheck').getBoundingClientRect().top - 8;
    if (below > 0 && room > 0) window.scrollBy(0, Math.min(below, room));
  }
  function showMessage(text) {
    const p = document.createElement('p');
    p.className = 'verdict wrong';
    p.textContent = text;
    feedback.replaceChildren(p);
  }

  // The wrong answers already given to the step being checked: from the
  // second wrong θ or total on, the module tells the right value. It takes
  // no more than it takes steps, and tells the same from there on.
  const maxTries = 1000;
  const sentTries = (tries) => Math.min(tries, maxTries);

  // A step the student could not finish: a request the module refuses
  // (a malformed value, say) is said in its words.
  function problemOf(request) {
    return { problem: session.problem.text, maximum: session.problem.maximum, ...request };
  }

  // A hint; the third gives the step's answer, and for a matrix step its
  // matrix is shown with it, as its words say, before "Bunu uygula" puts it
  // into the grid.
  function showHint(hint) {
    lastHint = hint;
    const p = document.createElement('p');
    const strong = document.createElement('strong');
    strong.textContent = say('hintLevel', hint.level);
    p.append(strong, hint.text);
    const parts = [p];
    if (hint.level === 3 && Array.isArray(hint.matrix) && matrixKinds.has(hint.step)) {
      const box = document.createElement('div');
      box.className = 'grid-box';
      box.append(matrixTable({ matrix: hint.matrix, caption: say('hintMatrix') }));
      parts.push(box);
    }
    hintText.replaceChildren(...parts);
    reachScrollBoxes();
    mark('hinted', hint);
    byId('practiceApply').hidden = !(hint.level === 3 && hint.step === controls.kind);
  }

  // The steps of the worked path whose kinds are done for the student, as
  // long as they come one after another at the head of `worked`.
  function fadeSteps(worked) {
    if (session.faded.length === 0 || example) return false;
    let added = false;
    for (const step of worked) {
      if (!session.faded.includes(step.kind)) break;
      session.steps.push(step);
      session.record.push({ auto: true, firstTry: false, hints: 0 });
      added = true;
    }
    return added;
  }

  // Draws everything from the session: the module replays its steps. A
  // session the module cannot replay at all is set aside, not half drawn.
  async function redraw({ focus = false, verdict = true } = {}) {
    let answer = await call(problemOf({ steps: session.steps }));
    if (answer.state && !answer.replayFailed && fadeSteps(answer.worked ?? [])) {
      session.draft = null;
      save();
      answer = await call(problemOf({ steps: session.steps }));
    }
    if (answer.error || !answer.state) {
      const key = session.key;
      setAside(storeName(key));
      forget(key);
      session = null;
      state = null;
      byId('practiceSession').hidden = true;
      byId('practiceSetup').open = true;
      return;
    }
    let replayNote = null;
    if (answer.replayFailed) {
      // Kept steps the module no longer takes (a newer build): kept up to there.
      const index = answer.replayFailed.index;
      session.steps = session.steps.slice(0, index);
      session.record = session.record.slice(0, index);
      session.draft = null;
      session.current = freshCurrent();
      save();
      replayNote = say('replayFailed', index + 1);
    }
    state = answer.state;
    drawSession();
    fill(session.draft);
    const { checked } = session.current;
    if (replayNote) {
      showMessage(replayNote);
    } else if (verdict && checked) {
      // The last verdict, said again (in the view's language now).
      // A wrong answer to the step now due was judged with the tries before
      // it, so that the value the verdict told (or kept back) stays so.
      const before = checked.index === session.steps.length ? Math.max(session.current.tries - 1, 0) : 0;
      const again = await call(problemOf({ steps: session.steps.slice(0, checked.index), check: checked.step,
        tries: sentTries(before) }));
      if (again.verdict) {
        const current = checked.index === session.steps.length;
        showVerdict(again.verdict, again.verdict.right ? state.next : null);
        if (!again.verdict.right && current) {
          mark('fault', { cells: again.verdict.markedCells, rows: again.verdict.markedRows,
            columns: again.verdict.markedColumns });
        }
      }
    } else if (verdict) {
      feedback.replaceChildren();
    }
    if (session.current.level > 0 && state.next !== 'finished') {
      const again = await call(problemOf({ steps: session.steps, hint: session.current.level }));
      if (again.hint) showHint(again.hint);
    }
    if (focus) focusStep();
  }

  // The focus goes to the step's heading, scrolled to the top of the
  // screen (a cell would open the keyboard over it), or to the summary's.
  function focusStep() {
    const finished = state?.next === 'finished' && !example;
    const heading = byId(finished ? 'practiceSummaryHeading' : 'practiceStepHeading');
    heading.scrollIntoView({ block: 'start' });
    heading.focus({ preventScroll: true });
  }

  // Which steps were done for the student (a link's first steps, or the
  // kinds the student has mastered), by their numbers and names.
  function drawFaded() {
    const done = session.record.map((entry, index) => (entry.auto ? index : -1)).filter((index) => index >= 0);
    const note = byId('practiceFaded');
    note.hidden = done.length === 0 || example !== null;
    if (note.hidden) return;
    const list = done.map((index) => `${index + 1}. ${say('short')[session.steps[index].kind] ?? ''}`).join(', ');
    const prefix = done.every((index, n) => index === n);
    note.textContent = say(prefix ? 'faded' : 'fadedSome', done.length, list);
  }

  // The prices the accepted steps have taken and the bound they prove, to
  // open beside the grid at any step; closed unless the student opens it.
  function drawPrices() {
    const { prices } = state;
    const box = byId('practicePrices');
    box.hidden = !prices || example !== null;
    if (box.hidden) return;
    byId('practicePricesSummary').textContent = say('pricesSummary');
    const table = document.createElement('table');
    table.className = 'grid';
    table.createCaption().textContent = say('pricesCaption');
    const head = table.createTHead().insertRow();
    const corner = document.createElement('td');
    corner.className = 'corner';
    head.append(corner);
    const widest = Math.max(prices.rows.length, prices.columns.length);
    for (let i = 1; i <= widest; i += 1) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = String(i);
      head.append(th);
    }
    const body = table.createTBody();
    [[say('priceRow'), prices.rows], [say('priceColumn'), prices.columns]].forEach(([name, values]) => {
      const tr = body.insertRow();
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = name;
      tr.append(th);
      values.forEach((value) => { tr.insertCell().textContent = shownNumber(value); });
    });
    byId('practicePricesTable').replaceChildren(table);
    byId('practicePricesBound').textContent = say('bound', shownNumber(prices.bound),
      prices.raised === null ? null : shownNumber(prices.raised));
  }

  function drawSession() {
    byId('practiceSession').hidden = false;
    byId('practiceAbout').textContent = say('about', session.info.rows, session.info.columns, session.problem.maximum);
    drawFaded();
    drawHistory();
    const finished = state.next === 'finished';
    lastHint = null;
    hintText.replaceChildren();
    byId('practiceApply').hidden = true;
    byId('practiceStep').hidden = finished && !example;
    byId('practiceSummary').hidden = !finished || example !== null;
    byId('practiceActions').hidden = example !== null;
    byId('practiceExampleActions').hidden = example === null;
    byId('practiceExample').hidden = example !== null;
    if (finished && !example) {
      byId('practicePrices').hidden = true;
      drawSummary();
      reachScrollBoxes();
      return;
    }
    const kind = example ? example.steps[example.index].kind : state.next;
    const number = example ? example.index + 1 : session.steps.length + 1;
    const round = state.round > 0 && ['boxing', 'decision', 'cover', 'theta', 'adjusted'].includes(kind)
      ? say('round', state.round) : '';
    byId('practiceStepHeading').textContent = example ? say('example', number, example.steps.length)
      : say('step', number, say('steps')[kind] + round);
    const help = matrixKinds.has(kind) ? 'matrix' : kind;
    byId('practiceStepHelp').textContent = example ? say('steps')[kind] + round : say('help')[help] ?? '';
    const explanation = example ? example.steps[example.index].explanation : undefined;
    byId('practiceExplanation').textContent = typeof explanation === 'string' ? explanation : '';
    byId('practiceExplanation').hidden = typeof explanation !== 'string';
    drawStep(kind);
    drawPrices();
    reachScrollBoxes();
    byId('practiceHint').textContent = say('hintButton', session.current.hints);
    byId('practiceHint').disabled = session.current.level >= 3;
  }

  // A box that scrolls a wide grid takes the focus itself, for the keyboard
  // to scroll it, unless the grid has controls of its own.
  function reachScrollBoxes() {
    view.querySelectorAll('.grid-box').forEach((box) => {
      const table = box.querySelector('table');
      if (table && !box.querySelector('input, button')) {
        box.tabIndex = 0;
        box.setAttribute('role', 'group');
        box.setAttribute('aria-label', table.caption.textContent);
      } else {
        box.removeAttribute('tabindex');
        box.removeAttribute('role');
        box.removeAttribute('aria-label');
      }
    });
  }

  // The accepted steps, each as the student entered it.
  function drawHistory() {
    const list = byId('practiceHistoryList');
    const items = session.steps.map((step, index) => {
      const item = document.createElement('li');
      const title = document.createElement('p');
      title.className = 'history-title';
      title.textContent = say('steps')[step.kind] + (session.record[index]?.auto ? ` (${say('auto')})` : '');
      item.append(title);
      if (matrixKinds.has(step.kind)) {
        const box = document.createElement('div');
        box.className = 'grid-box';
        box.append(matrixTable({ matrix: step.matrix, caption: `${index + 1}. ${say('steps')[step.kind]}`,
          captionShown: false }));
        item.append(box);
      } else {
        const text = document.createElement('p');
        const places = (pairs) => (pairs.length === 0 ? say('none') : pairs.map(([r, c]) => `(${r}, ${c})`).join(' '));
        const numbers = (list) => (list.length === 0 ? say('none') : list.join(', '));
        text.textContent = {
          boxing: () => `${say('boxedList')}: ${places(step.cells)}`,
          cover: () => `${say('lines')}: ${say('rowsWord')} ${numbers(step.rows)}; ${say('columnsWord')} ${numbers(step.columns)}`,
          decision: () => say('optimal', step.optimal, step.count),
          theta: () => `θ = ${shownNumber(step.value)}`,
          assignment: () => step.answer,
          total: () => `${say('total')} = ${shownNumber(step.value)}`,
        }[step.kind]?.() ?? '';
        item.append(text);
      }
      return item;
    });
    list.replaceChildren(...items);
    byId('practiceHistorySummary').textContent = say('history', session.steps.length);
    byId('practiceHistory').hidden = session.steps.length === 0;
  }

  function summaryFacts() {
    if (!state.feasible) return [[say('assignmentLabel'), say('infeasible')]];
    const own = session.record.filter((entry) => !entry.auto);
    const facts = [
      [say('firstTry'), say('firstTryValue', own.filter((entry) => entry.firstTry).length, own.length)],
      [say('hintsUsed'), String(session.record.reduce((sum, entry) => sum + entry.hints, 0))],
    ];
    const last = (kind) => session.steps.findLast((step) => step.kind === kind);
    if (last('assignment')) facts.push([say('assignmentLabel'), last('assignment').answer.trim()]);
    if (last('total')) facts.push([say('totalLabel'), shownNumber(last('total').value)]);
    // The proof that the total is the least: the prices, summing to it.
    if (state.prices && last('total')) {
      const list = (values) => values.map(shownNumber).join(say('decimalPoint') === ',' ? '; ' : ', ');
      facts.push([say('certificate'), say('certificateValue', list(state.prices.rows), list(state.prices.columns),
        shownNumber(state.prices.bound), shownNumber(last('total').value), session.problem.maximum)]);
    }
    return facts;
  }
  function drawSummary() {
    const list = byId('practiceSummaryList');
    list.replaceChildren(...summaryFacts().flatMap(([term, value]) => {
      const dt = document.createElement('dt');
      dt.textContent = term;
      const dd = document.createElement('dd');
      if (term === say('assignmentLabel') && state.feasible) {
        // A pair such as 5-1 never breaks at its hyphen.
        value.split(/\s+/).forEach((pair, index) => {
          const span = document.createElement('span');
          span.className = 'pair';
          span.textContent = pair;
          dd.append(...(index ? [' ', span] : [span]));
        });
      } else {
        dd.textContent = value;
      }
      return [dt, dd];
    }));
    byId('practiceCopyStatus').textContent = '';
  }

  // Check: the step goes to the module; right, it joins the accepted steps
  // and the next one is drawn; wrong, what is wrong is said and marked, and
  // the input stays for the student to correct.
  async function check() {
    if (!session || example || !state || state.next === 'finished') return;
    const step = collect();
    if (step.kind === 'decision' && step.optimal === null) {
      showMessage(say('chooseOptimal'));
      return;
    }
    if (step.kind === 'decision') step.count = /^[0-9]+$/.test(step.count) ? Number(step.count) : step.count;
    const answer = await call(problemOf({ steps: session.steps, check: step, tries: sentTries(session.current.tries) }));
    clearMarks('fault');
    fields.querySelectorAll('[aria-invalid]').forEach((input) => input.removeAttribute('aria-invalid'));
    if (answer.error || !answer.verdict) {
      // Not a step the method can judge (a cell that is no number, say):
      // said in the module's words, at the field it names.
      showMessage(answer.error ?? '');
      markField(answer.at ?? '');
      return;
    }
    const { verdict } = answer;
    if (!verdict.right) {
      session.current.tries += 1;
      session.current.checked = { index: session.steps.length, step };
      // A mistake brings back every kind of step that was being done for
      // the student, in this problem and the next.
      session.faded = [];
      streaks.reset();
      save();
      showVerdict(verdict);
      mark('fault', { cells: verdict.markedCells, rows: verdict.markedRows, columns: verdict.markedColumns });
      if (lastHint) mark('hinted', lastHint);
      revealVerdict();
      return;
    }
    const firstTry = session.current.tries === 0;
    streaks.count(step.kind, firstTry && session.current.hints === 0);
    session.steps.push(step);
    session.record.push({ auto: false, firstTry, hints: session.current.hints });
    session.current = freshCurrent();
    session.current.checked = { index: session.steps.length - 1, step };
    session.draft = null;
    save();
    await redraw({ verdict: false });
    showVerdict(verdict, state.next);
    focusStep();
  }

  // Adaptive fading: per kind of step, how many times in a row the student
  // did it right at the first try without a hint ("practice.streaks"); a
  // kind done so twice is done for the student in the next problem when
  // the choice is on. Any mistake starts every count again.
  const streaks = {
    read() {
      const read = readJson('practice.streaks');
      const value = read.value;
      return value !== null && typeof value === 'object' && !Array.isArray(value) ? value : {};
    },
    count(kind, right) {
      const all = this.read();
      all[kind] = right && isCount(all[kind]) ? all[kind] + 1 : Number(right);
      kept.write('practice.streaks', JSON.stringify(all));
    },
    reset() {
      kept.write('practice.streaks', '{}');
    },
    mastered() {
      if (!byId('practiceAdaptive').checked) return [];
      return Object.entries(this.read()).filter(([, n]) => isCount(n) && n >= 2).map(([kind]) => kind);
    },
  };
  byId('practiceAdaptive').checked = kept.read('practice.adaptive') === 'on';
  byId('practiceAdaptive').addEventListener('change', () => {
    kept.write('practice.adaptive', byId('practiceAdaptive').checked ? 'on' : 'off');
  });

  // The field a request's error names: "check.matrix[1][3]" (from 0) is a
  // cell, "check.value" a field.
  function markField(at) {
    const cell = /^check\.matrix\[(\d+)\]\[(\d+)\]/.exec(at);
    if (cell) mark('fault', { cells: [{ row: Number(cell[1]) + 1, column: Number(cell[2]) + 1 }] });
    const input = /^check\.(value|answer)$/.test(at) ? controls.value : at === 'check.count' ? controls.count : null;
    input?.setAttribute('aria-invalid', 'true');
  }

  async function giveHint() {
    if (!session || example || session.current.level >= 3) return;
    const level = session.current.level + 1;
    const answer = await call(problemOf({ steps: session.steps, hint: level }));
    if (answer.error || !answer.hint) {
      showMessage(answer.error ?? '');
      return;
    }
    session.current.level = level;
    session.current.hints += 1;
    save();
    byId('practiceHint').textContent = say('hintButton', session.current.hints);
    byId('practiceHint').disabled = level >= 3;
    showHint(answer.hint);
  }

  // A new session on a problem the module read (an answer with a problem):
  // the first steps filled from the worked example when only the last
  // `studentSteps` are left to the student. The problem's kept work, if
  // any, comes back instead, unless `fresh`.
  async function begin(answer, studentSteps, link = null, { fresh = false } = {}) {
    example = null;
    const problem = { text: answer.problem.text, maximum: answer.problem.maximum };
    const key = problemKey(link, problem);
    const keptSession = fresh ? null : restoreSession(key);
    if (keptSession) {
      session = keptSession;
      save();
      showProblem();
      byId('practiceNotice').textContent = say('resumed');
      byId('practiceNotice').hidden = false;
      openHistory();
      feedback.replaceChildren();
      byId('practiceSetup').open = false;
      await redraw({ focus: true });
      return;
    }
    const fade = Number.isInteger(studentSteps) && studentSteps >= 0 ? studentSteps : null;
    session = {
      schema: sessionSchema,
      key,
      problem,
      info: { rows: answer.problem.rows, columns: answer.problem.columns },
      link,
      fade,
      steps: [],
      record: [],
      faded: fade === null ? streaks.mastered() : [],
      current: freshCurrent(),
      draft: null,
    };
    const worked = answer.worked ?? [];
    if (fade !== null && fade < worked.length) {
      session.steps = worked.slice(0, worked.length - fade);
      session.record = session.steps.map(() => ({ auto: true, firstTry: false, hints: 0 }));
    }
    save();
    showProblem();
    // How the module read a typed value that looks like a thousand; only the
    // answer to the typed text carries it.
    byId('practiceNotice').textContent = answer.notice?.message ?? '';
    byId('practiceNotice').hidden = !answer.notice;
    openHistory();
    feedback.replaceChildren();
    byId('practiceSetup').open = false;
    await redraw({ focus: true });
  }

  // The accepted steps are open to see, except on a phone, where they would
  // push the step due far down.
  function openHistory() {
    byId('practiceHistory').open = !matchMedia('(max-width: 660px)').matches;
  }

  // The problem's fields show the problem being solved.
  function showProblem() {
    byId('practiceProblem').value = session.problem.text;
    byId('practiceMode').value = session.problem.maximum ? 'max' : 'min';
  }

  // The problem's field says what the module refused.
  function refuse(where, message) {
    const error = byId(`${where}Error`);
    error.textContent = message;
    error.hidden = false;
    const input = where === 'practiceProblem' ? byId('practiceProblem') : null;
    if (input) {
      input.setAttribute('aria-invalid', 'true');
      input.setAttribute('aria-describedby', error.id);
    }
    byId('practiceSetup').open = true;
  }
  function clearRefusal(where) {
    byId(`${where}Error`).hidden = true;
    byId(`${where}Error`).textContent = '';
    byId('practiceProblem').removeAttribute('aria-invalid');
    byId('practiceProblem').removeAttribute('aria-describedby');
  }

  async function open(request, where, studentSteps, link, options) {
    const answer = await call({ ...request, steps: [] });
    if (!answer.problem) {
      refuse(where, answer.refusal?.message ?? answer.error ?? '');
      return false;
    }
    clearRefusal(where);
    await begin(answer, studentSteps ?? answer.problem.studentSteps ?? null, link, options);
    drawKept();
    return true;
  }

  byId('practiceForm').addEventListener('submit', (event) => {
    event.preventDefault();
    const fade = byId('practiceFade').value;
    open({ problem: byId('practiceProblem').value, maximum: byId('practiceMode').value === 'max' }, 'practiceProblem',
      /^[0-9]+$/.test(fade) ? Number(fade) : null, null);
  });
  byId('practiceGenerator').addEventListener('submit', (event) => {
    event.preventDefault();
    const number = (id) => Number(byId(id).value);
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    const fade = byId('practiceFade').value;
    open({ generate: { rows: number('practiceRows'), columns: number('practiceColumns'),
      rounds: number('practiceRounds'), blocked: number('practiceBlocked'),
      maximum: byId('practiceGeneratorMode').value === 'max', seed } }, 'practiceGenerator',
    /^[0-9]+$/.test(fade) ? Number(fade) : null, null);
  });

  // A link to a problem ("#coz?amac=min&p=9,2,7/6,4,3/5,8,1&adim=2") opens
  // this view on it; the same link again (a reload) goes on where the
  // student was.
  const isLink = (hash) => /^#coz(\?|$)/.test(hash);
  async function openLink() {
    selectTab(byId('tabPractice'));
    if (session && session.link === location.hash) {
      byId('practiceSetup').open = false;
      await redraw({ focus: true });
      return;
    }
    await open({ link: location.hash }, 'practiceProblem', null, location.hash);
  }

  // The problems whose work is kept, to go back to (the one on show aside).
  function drawKept() {
    const list = readList();
    const items = list.keys.filter((key) => key !== session?.key).map((key) => {
      const other = restoreSession(key);
      if (!other) return null;
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'action';
      const finished = other.steps.some((step) => step.kind === 'total');
      button.textContent = say('keptItem', other.info.rows, other.info.columns, other.problem.maximum,
        other.steps.length, finished);
      const first = document.createElement('span');
      first.className = 'kept-text';
      first.textContent = other.problem.text.split('\n')[0];
      button.append(first);
      button.addEventListener('click', async () => {
        if (other.link) {
          if (location.hash === other.link) await openLink();
          else location.hash = other.link;
          return;
        }
        session = other;
        example = null;
        save();
        showProblem();
        byId('practiceNotice').hidden = true;
        openHistory();
        byId('practiceSetup').open = false;
        await redraw({ focus: true });
        drawKept();
      });
      item.append(button);
      return item;
    }).filter((item) => item !== null);
    byId('practiceKeptTitle').textContent = say('keptTitle');
    byId('practiceKeptList').replaceChildren(...items);
    byId('practiceKept').hidden = items.length === 0;
  }
  window.addEventListener('hashchange', () => {
    if (isLink(location.hash)) openLink();
  });

  byId('practiceCheck').addEventListener('click', check);
  byId('practiceHint').addEventListener('click', giveHint);
  byId('practiceApply').addEventListener('click', () => {
    if (!lastHint) return;
    fill(hintStep(lastHint));
    changed();
    focusStep();
  });
  // Enter checks the step from any of its controls; on a toggle Space
  // switches it (the button's own key), Enter never does.
  byId('practiceStep').addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || example || event.target.closest('#practiceActions')) return;
    if (event.target.matches('input, button.toggle, #practiceStepHeading')) {
      event.preventDefault();
      check();
    }
  });

  // The worked example: every step of the problem from its start, from the
  // module's "worked" list, one at a time, with the level-3 hint's words.
  async function showExample() {
    const { steps, index } = example;
    const answer = await call(problemOf({ steps: steps.slice(0, index), hint: 3 }));
    if (!answer.state) return;
    state = answer.state;
    drawSession();
    fill(steps[index]);
    grid.querySelectorAll('input').forEach((input) => { input.readOnly = true; });
    grid.querySelectorAll('button').forEach((button) => { button.disabled = true; });
    fields.querySelectorAll('input').forEach((input) => { input.disabled = true; });
    if (answer.hint && typeof steps[index].explanation !== 'string') {
      hintText.replaceChildren(Object.assign(document.createElement('p'), { textContent: answer.hint.text }));
    }
    feedback.replaceChildren();
    byId('practicePrevious').disabled = index === 0;
    byId('practiceNext').disabled = index === steps.length - 1;
  }
  byId('practiceExample').addEventListener('click', async () => {
    const answer = await call(problemOf({ steps: [] }));
    if (!answer.worked || answer.worked.length === 0) return;
    example = { steps: answer.worked, index: 0 };
    await showExample();
    byId('practiceNext').focus();
  });
  byId('practicePrevious').addEventListener('click', () => {
    example.index = Math.max(0, example.index - 1);
    showExample();
  });
  byId('practiceNext').addEventListener('click', () => {
    example.index = Math.min(example.steps.length - 1, example.index + 1);
    showExample();
  });
  byId('practiceExampleEnd').addEventListener('click', async () => {
    example = null;
    feedback.replaceChildren();
    await redraw({ focus: true });
  });

  // A new problem never throws this one away: its work stays kept, listed
  // in the form to go back to. Only starting this problem again does, asked
  // first.
  byId('practiceNew').addEventListener('click', () => {
    drawKept();
    byId('practiceSetup').open = true;
    byId('practiceSetup').scrollIntoView({ block: 'start' });
    byId('practiceProblem').focus();
  });
  byId('practiceRestart').addEventListener('click', async () => {
    if (!session || !window.confirm(say('restartAsk'))) return;
    const { link, fade, problem } = session;
    const request = link ? { link } : { problem: problem.text, maximum: problem.maximum };
    forget(session.key);
    session = null;
    await open(request, 'practiceProblem', fade, link, { fresh: true });
  });

  const summaryText = () => [say('summaryTitle'), '', session.problem.text.trimEnd(),
    session.problem.maximum ? 'Maximum' : 'Minimum', '',
    ...summaryFacts().map(([term, value]) => `${term}: ${value}`)].join('\n');
  byId('practiceCopy').addEventListener('click', async () => {
    const status = byId('practiceCopyStatus');
    try {
      await navigator.clipboard.writeText(summaryText());
      status.textContent = say('copied');
    } catch {
      status.textContent = say('notCopied');
    }
  });
  byId('practicePrint').addEventListener('click', () => window.print());
  // Printed, the accepted steps are shown whole.
  window.addEventListener('beforeprint', () => { byId('practiceHistory').open = true; });

  // The tabs above the views speak the view's language while it shows;
  // the other views are Turkish.
  const tabs = ['tabWindow', 'tabWorksheet', 'tabPractice'].map(byId);
  function sayTabs() {
    const ours = byId('tabPractice').getAttribute('aria-selected') === 'true' && english();
    const texts = words[ours ? 'en' : 'tr'].tabs;
    tabs.forEach((tab, index) => {
      tab.textContent = texts[index];
      if (ours) tab.lang = 'en';
      else tab.removeAttribute('lang');
    });
    tabs[0].parentElement.setAttribute('aria-label', words[ours ? 'en' : 'tr'].tabList);
  }
  new MutationObserver(sayTabs).observe(byId('tabPractice'), { attributes: true, attributeFilter: ['aria-selected'] });

  language.addEventListener('change', () => {
    kept.write('practiceLanguage', language.value);
    sayFixedTexts();
    sayTabs();
    if (setAsideNote !== '') {
      const name = /"([^"]*)"/.exec(setAsideNote)?.[1] ?? '';
      setAsideNote = say('setAside', name);
      showSetAside();
    }
    drawKept();
    if (!session) return;
    if (example) showExample();
    else redraw();
  });

  // At the start: the kept language and the work on show before, with the
  // problem's form closed, or the link's problem.
  if (kept.read('practiceLanguage') === 'en') language.value = 'en';
  sayFixedTexts();
  sayTabs();
  takeOlderSession();
  const current = readList().current;
  session = current === null ? null : restoreSession(current);
  if (session) {
    showProblem();
    openHistory();
    byId('practiceSetup').open = false;
  }
  drawKept();
  modulePromise.then(() => {
    if (isLink(location.hash)) return openLink();
    if (session) return redraw();
    return undefined;
  }, () => {});
})();
