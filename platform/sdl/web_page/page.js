// page.js -- the page's side of Quarvex in a browser (platform/sdl/page.h is the game's side): the
// picture copied into the page's canvas and scaled to fit with its proportions kept, in the
// frame's colour; the browser's fullscreen; the clipboard through copy and paste events; the
// file chooser, the save name and the questions as dialogs of the page; downloads; the end.
'use strict';

var Module = (function () {
  const width = 1037, height = 677;
  const byId = (id) => document.getElementById(id);
  const frame = byId('frame'), screen = byId('screen'), picture = byId('picture');
  const context = picture.getContext('2d', { alpha: false });
  let started = false;
  let clip = '';           // the clipboard as this page knows it: the last paste, or the game's last copy
  let copying = null;      // the game's text, for the copy event it starts
  let dialogKeys = null;   // while a page dialog is up: its answers to Enter and Escape

  // The screen scaled to fit the page (or the display, in fullscreen), its proportions kept. Only
  // once the game has made its window: SDL reads the canvas's size when it does.
  function fit() {
    if (!started) return;
    const scale = Math.min(frame.clientWidth / width, frame.clientHeight / height);
    screen.style.transform = 'scale(' + scale + ')';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);

  // A dialog of the page: a title, a text, maybe a name to type, and buttons, each with its answer.
  const dialog = byId('dialog'), nameField = byId('dialog-name'), buttons = byId('dialog-buttons');
  function showDialog(title, text, withName, choices, enter, escape) {
    return new Promise((resolve) => {
      const done = (answer) => {
        dialog.hidden = true;
        dialogKeys = null;
        resolve(answer);
      };
      byId('dialog-title').textContent = title;
      byId('dialog-text').textContent = text;
      byId('dialog-text').hidden = text === '';
      nameField.hidden = !withName;
      nameField.value = '';
      buttons.replaceChildren(...choices.map(([label, answer]) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = label;
        button.addEventListener('click', () => done(typeof answer === 'function' ? answer() : answer));
        return button;
      }));
      dialogKeys = { Enter: () => done(typeof enter === 'function' ? enter() : enter),
                     Escape: () => done(escape) };
      dialog.hidden = false;
      (withName ? nameField : buttons.firstChild).focus();
    });
  }

  // While a page dialog is up, its keys are its own: the game (SDL, listening on the window) does
  // not see them. Ctrl+V lets the browser paste, so that the paste event brings the text before
  // the frame that reads the key.
  window.addEventListener('keydown', (e) => {
    if (dialogKeys !== null) {
      e.stopPropagation();
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        dialogKeys[e.key]();
      }
      return;
    }
    if ((e.ctrlKey || e.metaKey) && (e.key === 'v' || e.key === 'V'))
      Object.defineProperty(e, 'preventDefault', { value: () => {} });
  }, true);
  window.addEventListener('keyup', (e) => { if (dialogKeys !== null) e.stopPropagation(); }, true);
  document.addEventListener('paste', (e) => {
    clip = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
    e.preventDefault();
  });
  document.addEventListener('copy', (e) => {
    if (copying === null) return;
    e.clipboardData.setData('text/plain', copying);
    e.preventDefault();
    copying = null;
  });

  const chooser = byId('chooser');

  const options = new URLSearchParams(location.search);
  const page = {
    ready: false,
    firstFrameAt: null,
    frames: 0,  // the game's frames run so far
    stepped: options.has('step'),  // the tests run the frames (quarvexStep)
    // n more frames, for the tests; resolves once they have run, a dialog's answer included.
    step(n) { return Module.ccall('quarvexStep', null, ['number'], [n], { async: true }); },
    // An area of the game's screen (8-bit RGBA rows of pitch bytes in memory) into the page's canvas.
    show(heap, pixels, pitch, x, y, w, h) {
      if (!started) {
        started = true;
        page.firstFrameAt = performance.now();  // since the page began to load
        byId('loading').hidden = true;
        fit();
      }
      const image = context.createImageData(w, h);
      for (let row = 0; row < h; ++row) {
        const from = pixels + (y + row) * pitch + x * 4;
        image.data.set(heap.subarray(from, from + w * 4), row * w * 4);
      }
      context.putImageData(image, x, y);
    },
    setColour(red, green, blue) {
      document.body.style.background = 'rgb(' + red + ',' + green + ',' + blue + ')';
    },
    setFullscreen(on) {
      if (on && !document.fullscreenElement) frame.requestFullscreen().catch(() => {});
      if (!on && document.fullscreenElement) document.exitFullscreen().catch(() => {});
    },
    fillsDisplay() { return !!document.fullscreenElement; },
    clipboardText() { return clip; },
    copy(text) {
      clip = text;
      copying = text;
      document.execCommand('copy');  // the copy event above puts the text on the clipboard
      copying = null;
    },
    // A file of the page's own files given to the player under its name.
    download(path, name) {
      const bytes = Module.FS.readFile(path);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },
    ended() {
      byId('ended').hidden = false;
      byId('again').focus();
    },
    // The browser's file chooser; the chosen file read into the page's files. The path, or ''.
    openFile(title) {
      return new Promise((resolve) => {
        let answered = false;
        const done = (path) => {
          if (answered) return;
          answered = true;
          chooser.onchange = chooser.oncancel = null;
          resolve(path);
        };
        chooser.value = '';
        chooser.onchange = async () => {
          const file = chooser.files[0];
          if (!file) return done('');
          const bytes = new Uint8Array(await file.arrayBuffer());
          Module.FS.mkdirTree('/page/loads');
          const path = '/page/loads/' + file.name.replace(/[\/\\]/g, '_');
          Module.FS.writeFile(path, bytes);
          done(path);
        };
        chooser.oncancel = () => done('');
        // Shown beside the chooser, should the browser close it without a word.
        showDialog(title, 'Vyberte soubor…', false, [['Zrušit', '']], '', '').then(done);
        chooser.click();
      }).then((path) => {
        if (dialogKeys !== null) dialogKeys.Escape();
        return path;
      });
    },
    // The name to save under, typed as in the desktop's save dialog; '' when cancelled.
    saveName(title) {
      const typed = () => nameField.value;
      return showDialog(title, '', true, [['Uložit', typed], ['Zrušit', '']], typed, '');
    },
    // A question (Ano, Ne) or a notice (OK), with the desktop box's answers: 6 yes, 7 no, 1 OK.
    ask(title, text, question) {
      return question ? showDialog(title, text, false, [['Ano', 6], ['Ne', 7]], 6, 7)
                      : showDialog(title, text, false, [['OK', 1]], 1, 1);
    },
  };

  byId('again').addEventListener('click', () => location.reload());
  // ?seed=N fixes the start's random choices (level, colours), as QUARVEX_SEED does on the desktop.
  const preRun = [() => { if (options.has('seed')) ENV.QUARVEX_SEED = options.get('seed'); }];
  const postRun = [() => { page.ready = true; }];  // the game has started (main has run)
  return { canvas: byId('canvas'), quarvexPage: page, preRun: preRun, postRun: postRun };
})();
