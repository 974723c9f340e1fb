// The practice set's package for a learning platform: the page opens on the
// set's problems (window.atamaPracticeSet, from practice-set.js) and tells
// the platform's run-time, when it finds one, how far the student got. It
// runs before the page's own scripts, so that the page opens on the set's
// problem; what it draws waits for the page.
//
// The platform keeps "suspend data": "1|current|steps.right.done;..." per
// problem, at most 4096 characters (a 12-problem set takes about 120), and,
// when it fits in what is left, "|" and the practice view's session of the
// problem on show, so that a student on another device goes on at the step
// where they were; the sessions of the other problems stay on the device. The
// score is the steps right at the first try without a hint over all steps
// worked, 0 to 100; the set is completed when every problem is finished.
'use strict';

(() => {
  const set = window.atamaPracticeSet;
  if (!set || !Array.isArray(set.links) || set.links.length === 0) return;
  const words = {
    tr: {
      list: 'Alıştırmanın problemleri',
      problem: (n) => `${n}. problem`,
      progress: (steps, done) => (done ? 'bitti' : steps === 0 ? 'başlanmadı' : `${steps} adım yapıldı`),
      score: (score) => `Puan: ${score} / 100`,
      corrupt: 'Platformda kayıtlı ilerleme okunamadı; alıştırma baştan başlıyor.',
    },
    en: {
      list: 'Problems of the set',
      problem: (n) => `Problem ${n}`,
      progress: (steps, done) => (done ? 'finished' : steps === 0 ? 'not started' : `${steps} steps done`),
      score: (score) => `Score: ${score} / 100`,
      corrupt: 'The progress kept on the platform could not be read; the set starts over.',
    },
  };

  // The platform's run-time: window.API in this window, one of its parents
  // or its opener's.
  function findApi(start) {
    let win = start;
    for (let depth = 0; win && depth < 10; depth += 1) {
      try {
        if (win.API) return win.API;
      } catch {
        // Another origin's window: not the platform's.
      }
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }
  let api = findApi(window);
  if (!api && window.opener) api = findApi(window.opener);
  if (api && String(api.LMSInitialize('')) !== 'true') api = null;

  const fresh = () => set.links.map(() => ({ steps: 0, right: 0, done: false }));
  let progress = fresh();
  let current = 0;
  let note = '';
  let shown = null; // the session of the problem on show, as the view keeps it
  const limit = 4096;
  const storeName = `atama.package.${set.identifier}`;
  function encode() {
    const data = `1|${current}|${progress.map((p) => `${p.steps}.${p.right}.${p.done ? 1 : 0}`).join(';')}`;
    const fits = shown !== null && shown.link === set.links[current] && data.length + 1 + shown.text.length <= limit;
    return fits ? `${data}|${shown.text}` : data;
  }
  function decode(text) {
    const parts = text.split('|');
    const rest = parts.splice(3).join('|');
    if (parts.length !== 3 || parts[0] !== '1' || !/^[0-9]+$/.test(parts[1])) return null;
    const items = parts[2].split(';');
    if (items.length !== set.links.length || Number(parts[1]) >= items.length) return null;
    const read = items.map((item) => {
      const m = /^([0-9]+)\.([0-9]+)\.([01])$/.exec(item);
      return m && Number(m[2]) <= Number(m[1]) ? { steps: Number(m[1]), right: Number(m[2]), done: m[3] === '1' } : null;
    });
    if (read.includes(null)) return null;
    let session = null;
    if (rest !== '') {
      try {
        session = JSON.parse(rest);
      } catch {
        return null;
      }
      if (session?.link !== set.links[Number(parts[1])] || !Array.isArray(session.steps)) return null;
    }
    return { current: Number(parts[1]), progress: read, session: session === null ? null : { link: session.link, text: rest } };
  }
  // The practice view's name for a problem's session (practice.js).
  const sessionName = (key) => {
    let hash = 0x811c9dc5;
    for (const char of key) hash = Math.imul(hash ^ char.codePointAt(0), 0x01000193) >>> 0;
    return `atama.practice.${hash.toString(16).padStart(8, '0')}`;
  };
  // The platform's session of the problem on show, where the device has
  // none or has less of it.
  function adopt(text) {
    const session = JSON.parse(text);
    const name = sessionName(session.link);
    try {
      const local = JSON.parse(localStorage.getItem(name) ?? 'null');
      if (!Array.isArray(local?.steps) || local.steps.length < session.steps.length) localStorage.setItem(name, text);
    } catch {
      // Storage off, or a session the view will set aside itself.
    }
  }
  let kept = null;
  try {
    kept = api ? String(api.LMSGetValue('cmi.suspend_data') ?? '') : localStorage.getItem(storeName) ?? '';
  } catch {
    kept = '';
  }
  if (kept !== '') {
    const read = decode(kept);
    if (read) {
      ({ current, progress, session: shown } = read);
      if (shown !== null) adopt(shown.text);
    } else {
      note = 'corrupt';
    }
  }

  const finished = () => progress.every((p) => p.done);
  const score = () => {
    const steps = progress.reduce((sum, p) => sum + p.steps, 0);
    const right = progress.reduce((sum, p) => sum + p.right, 0);
    return steps === 0 ? 0 : Math.round((100 * right) / steps);
  };
  function report() {
    const data = encode();
    if (!api) {
      try {
        localStorage.setItem(storeName, data);
      } catch {
        // Storage off: the progress lasts as long as the page.
      }
      return;
    }
    api.LMSSetValue('cmi.core.lesson_status', finished() ? 'completed' : 'incomplete');
    api.LMSSetValue('cmi.core.score.min', '0');
    api.LMSSetValue('cmi.core.score.max', '100');
    api.LMSSetValue('cmi.core.score.raw', String(score()));
    api.LMSSetValue('cmi.suspend_data', data);
    api.LMSCommit('');
  }
  if (api) {
    const status = String(api.LMSGetValue('cmi.core.lesson_status') ?? '');
    if (status === '' || status === 'not attempted' || note === 'corrupt') report();
  } else if (note === 'corrupt') {
    report();
  }
  let ended = false;
  function end() {
    if (!api || ended) return;
    ended = true;
    report();
    api.LMSSetValue('cmi.core.exit', finished() ? '' : 'suspend');
    api.LMSFinish('');
  }
  window.addEventListener('pagehide', end);
  window.addEventListener('beforeunload', end);

  // The page opens on the problem the student was on, in the set's
  // language until the student chooses another.
  history.replaceState(null, '', set.links[current]);
  try {
    if (localStorage.getItem('atama.practiceLanguage') === null) localStorage.setItem('atama.practiceLanguage', set.language);
  } catch {
    // Storage off: the view speaks the page's language.
  }

  // The practice view keeps each problem's session in the page's storage
  // ("practice.<hash>", see practice.js); each save of one of the set's
  // problems is a step to report.
  function watch(session) {
    const index = set.links.indexOf(session?.link);
    if (index < 0 || !Array.isArray(session.record) || !Array.isArray(session.steps)) return;
    const worked = session.record.filter((r) => !r.auto);
    const next = {
      steps: worked.length,
      right: worked.filter((r) => r.firstTry && r.hints === 0).length,
      done: progress[index].done || session.steps.some((step) => step?.kind === 'total'),
    };
    const before = progress[index];
    current = index;
    progress[index] = next;
    const changed = before.steps !== next.steps || before.right !== next.right || before.done !== next.done;
    shown = { link: session.link, text: JSON.stringify(session) };
    if (changed) report();
    draw();
  }

  let list = null;
  const say = (word, ...values) => {
    const language = document.getElementById('practiceLanguage')?.value === 'en' ? 'en' : set.language;
    const text = words[language === 'en' ? 'en' : 'tr'][word];
    return typeof text === 'function' ? text(...values) : text;
  };
  function draw() {
    if (!list) return;
    const heading = list.querySelector('h2');
    heading.textContent = say('list');
    const items = set.links.map((link, index) => {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'action';
      button.dataset.problem = String(index + 1);
      button.textContent = `${say('problem', index + 1)}: ${say('progress', progress[index].steps, progress[index].done)}`;
      if (index === current) button.setAttribute('aria-current', 'true');
      button.addEventListener('click', () => {
        current = index;
        if (location.hash !== link) location.hash = link;
        draw();
      });
      item.append(button);
      return item;
    });
    list.querySelector('ol').replaceChildren(...items);
    list.querySelector('.package-score').textContent = say('score', score());
    const message = list.querySelector('.package-note');
    message.textContent = note === 'corrupt' ? say('corrupt') : '';
    message.hidden = note === '';
  }

  document.addEventListener('DOMContentLoaded', () => {
    const page = window.atamaPage;
    const store = page?.kept;
    if (store) {
      const write = store.write.bind(store);
      store.write = (name, value) => {
        write(name, value);
        if (!/^practice\.[0-9a-f]{8}$/.test(name)) return;
        try {
          watch(JSON.parse(value));
        } catch {
          // Not a session: nothing to report.
        }
      };
    }
    // Only the practice view, and only the set's problems.
    // Through the element's style: the page's style sheet shows some of
    // them whatever their hidden attribute says, and its policy allows no
    // style of ours in the document.
    const away = (element) => { if (element) element.style.display = 'none'; };
    away(document.getElementById('tabWindow')?.parentElement);
    for (const id of ['practiceSetup', 'practiceNew', 'practiceKept']) away(document.getElementById(id));
    const view = document.getElementById('practiceView');
    list = document.createElement('nav');
    list.id = 'packageProblems';
    list.append(document.createElement('h2'), document.createElement('ol'));
    const scoreLine = document.createElement('p');
    scoreLine.className = 'package-score';
    const message = document.createElement('p');
    message.className = 'package-note';
    message.setAttribute('role', 'status');
    list.append(scoreLine, message);
    if (view) view.prepend(list);
    else document.body.prepend(list);
    document.getElementById('practiceLanguage')?.addEventListener('change', draw);
    draw();
  });
})();
