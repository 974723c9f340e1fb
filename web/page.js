// atama's page. The window view runs the console tool's WebAssembly build
// with --trace and replays the run's operations on the panes in their order,
// stopping at each message until the user dismisses it, as the desktop
// window does.
'use strict';

(() => {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const byId = (id) => document.getElementById(id);

  // The module is made once; every run of the tool reuses it.
  const modulePromise = createAtamaModule();

  // Runs the console tool on the arguments and the input text; gives its exit
  // status, standard output and standard error.
  function runTool(module, args, input, english = false) {
    const blocks = [];
    const copy = (text) => {
      const bytes = encoder.encode(text);
      const at = module._malloc(bytes.length + 1);
      blocks.push(at);
      module.HEAPU8.set(bytes, at);
      module.HEAPU8[at + bytes.length] = 0;
      return { at, size: bytes.length };
    };
    try {
      const argv = module._malloc(4 * Math.max(args.length, 1));
      blocks.push(argv);
      const pointers = args.map((arg) => copy(arg).at);
      module.HEAPU32.set(pointers, argv >> 2);
      const text = copy(input);
      const status = module._AtamaRun(args.length, argv, text.at, text.size, english ? 1 : 0);
      // Read the heap only now: a run may have grown it.
      const read = (at, size) => decoder.decode(module.HEAPU8.subarray(at, at + size));
      return {
        status,
        out: read(module._AtamaOutput(), module._AtamaOutputSize()),
        err: read(module._AtamaErrorOutput(), module._AtamaErrorOutputSize()),
      };
    } finally {
      blocks.forEach((at) => module._free(at));
    }
  }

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

  // The error box's text: a "." is appended when the message's last
  // character's code is above that of ".".
  function errorDisplayText(message) {
    return message !== '' && message.charCodeAt(message.length - 1) > 46 ? message + '.' : message;
  }

  // A line appended to a pane starts a line of its own, after whatever the
  // pane holds, text that the user typed there included.
  function appendLine(pane, line) {
    const text = pane.value;
    pane.value = text === '' || text.endsWith('\n') ? text + line + '\n' : text + '\n' + line;
  }

  const panes = {};
  ['Memo2', 'Memo3', 'Memo4', 'Memo5', 'Memo6'].forEach((id) => { panes[id] = byId(id); });

  // Replays the trace lines in order: "message\ttext", "clear\tMemoN",
  // "add\tMemoN\ttext" and, last, "error\tmessage".
  async function replay(trace) {
    const lines = trace.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    for (const line of lines) {
      const tab = line.indexOf('\t');
      const kind = line.slice(0, tab);
      const rest = line.slice(tab + 1);
      if (kind === 'message') {
        await showMessage(rest, false);
      } else if (kind === 'clear') {
        panes[rest].value = '';
      } else if (kind === 'add') {
        const second = rest.indexOf('\t');
        appendLine(panes[rest.slice(0, second)], rest.slice(second + 1));
      } else if (kind === 'error') {
        await showMessage(errorDisplayText(rest), true);
      }
    }
  }

  const memo1 = byId('Memo1');
  const maximum = byId('RadioButton1');
  const minimum = byId('RadioButton2');
  let running = false;

  async function button1Click() {
    if (running) return;
    running = true;
    try {
      const module = await modulePromise;
      const mode = maximum.checked ? '--max' : '--min';
      const result = runTool(module, [mode, '--trace'], memo1.value);
      await replay(result.out);
      if (result.err !== '') await showMessage(result.err.trimEnd(), true);
    } finally {
      running = false;
    }
  }

  // "Sonlandır": the program ends; the page shows that, with a way to start it again.
  const windowView = byId('Form1');
  const closedState = byId('closedState');
  function button2Click() {
    if (running) return;
    windowView.hidden = true;
    closedState.hidden = false;
    byId('restartButton').focus();
  }
  function restart() {
    memo1.value = memo1.defaultValue;
    Object.values(panes).forEach((pane) => { pane.value = ''; });
    minimum.checked = true;
    closedState.hidden = true;
    windowView.hidden = false;
    memo1.focus();
    memo1.setSelectionRange(0, 0);
  }

  byId('Button1').addEventListener('click', button1Click);
  byId('Button2').addEventListener('click', button2Click);
  byId('restartButton').addEventListener('click', restart);

  // The two views, as tabs: a click or the arrow keys choose one.
  const tabs = [byId('tabWindow'), byId('tabWorksheet')];
  function selectTab(tab) {
    tabs.forEach((other) => {
      const selected = other === tab;
      other.setAttribute('aria-selected', String(selected));
      other.tabIndex = selected ? 0 : -1;
      byId(other.getAttribute('aria-controls')).hidden = !selected;
    });
    tab.focus();
  }
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => selectTab(tab));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1, Home: -index, End: tabs.length - 1 - index }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      selectTab(tabs[(index + step + tabs.length) % tabs.length]);
    });
  });

  modulePromise.then(
    () => { document.documentElement.dataset.state = 'ready'; },
    () => {
      document.documentElement.dataset.state = 'failed';
      byId('Button1').disabled = true;
      showMessage('Bu tarayıcı WebAssembly çalıştıramıyor; Atama açılamadı.', true);
    });
})();
