// page_test.js -- the real page in headless Chromium, served from 127.0.0.1: it loads and shows its
// first frame with no errors; a key walks a step and a click in the Quarvex set walks there; after
// the same input its canvas holds the simulator's screenshot byte for byte (a level, a dialog, the
// editor); the picture keeps its proportions in a page of another shape; the editor's Save gives a
// download equal to the desktop's file, Load reads a file through the file chooser, a file that
// is not a level gives its notice and keeps the design; Ctrl+C and Ctrl+V of a design; the quit
// question's yes ends the game and the page says so.
//
//   node page_test.js DIST WEB_SIM_JS WORK   (CHROMIUM names the browser; else it is looked up)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [dist, webSim, work] = process.argv.slice(2);
const width = 1037, height = 677;
fs.rmSync(work, { recursive: true, force: true });
fs.mkdirSync(work, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok     ' : 'FAILED ') + what);
  if (!ok) failures += 1;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
    for (const dir of (process.env.PATH || '').split(':')) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  throw new Error('no Chromium found: install chromium or set CHROMIUM');
}

// A static server of dist on 127.0.0.1, as any web host would serve it.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.css': 'text/css', '.png': 'image/png' };
function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(dist, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(dist)) { response.writeHead(403); response.end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The simulator under node, in a folder of its own; its output.
function simulate(name, lines) {
  const folder = path.join(work, name);
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'script.txt'), lines.join('\n') + '\n');
  return execFileSync(process.execPath, ['--no-experimental-fetch', webSim, 'script.txt'], { cwd: folder }).toString();
}

// A play written once for both: each step is a line of the simulator's script and an action on
// the page. {frames: n, answer} runs n frames, the page's dialog answered meanwhile.
const keyNames = { left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown', escape: 'Escape',
                   enter: 'Enter', ctrl: 'Control', c: 'KeyC', v: 'KeyV' };
class Play {
  constructor(page, name, seed) {
    this.page = page;
    this.name = name;
    this.lines = ['seed ' + seed, 'start'];
    this.shots = [];
  }
  async frames(n, answer) {
    this.lines.push('frame ' + n);
    // The file chooser is watched for before the frame that opens it.
    const chooser = answer && answer.file ? this.page.waitForFileChooser() : null;
    const stepped = this.page.evaluate((count) => Module.quarvexPage.step(count), n);
    if (chooser) await (await chooser).accept([answer.file]);
    if (answer && answer.then) await answer.then(this.page);
    await stepped;
  }
  async key(name, down) {
    this.lines.push('key ' + name + (down ? ' down' : ' up'));
    await (down ? this.page.keyboard.down(keyNames[name]) : this.page.keyboard.up(keyNames[name]));
  }
  async press(name, held = 1, after = 1) {
    await this.key(name, true);
    await this.frames(held);
    await this.key(name, false);
    await this.frames(after);
  }
  async mouse(x, y) {
    this.lines.push('mouse ' + x + ' ' + y);
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('picture').getBoundingClientRect();
      return { left: r.left, top: r.top, scale: r.width / 1037 };
    });
    await this.page.mouse.move(box.left + x * box.scale, box.top + y * box.scale);
  }
  async click(x, y, held = 1, after = 1, answer = null) {
    await this.mouse(x, y);
    this.lines.push('button down');
    await this.page.mouse.down();
    await this.frames(held, answer);
    this.lines.push('button up');
    await this.page.mouse.up();
    await this.frames(after);
  }
  line(text) { this.lines.push(text); }
  async shot(name) {
    this.lines.push('screenshot ' + name + '.png');
    const pixels = await this.page.evaluate(() => {
      const c = document.getElementById('picture');
      return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
    });
    this.shots.push({ name, pixels: Uint8Array.from(pixels) });
    // The page's picture beside the simulator's, to look at when they differ.
    const png = await this.page.evaluate(() => document.getElementById('picture').toDataURL('image/png'));
    fs.mkdirSync(path.join(work, this.name), { recursive: true });
    fs.writeFileSync(path.join(work, this.name, name + '-page.png'), Buffer.from(png.split(',')[1], 'base64'));
  }
  // Runs the simulator over the same play; each page picture against its screenshot.
  async compare() {
    const output = simulate(this.name, this.lines);
    for (const { name, pixels } of this.shots) {
      const png = fs.readFileSync(path.join(work, this.name, name + '.png')).toString('base64');
      const expected = await this.page.evaluate(async (data) => {
        const bytes = Uint8Array.from(atob(data), (ch) => ch.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                               { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = c.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return Array.from(context.getImageData(0, 0, c.width, c.height).data);
      }, png);
      let differing = 0;
      for (let i = 0; i < pixels.length; i += 4)
        if (pixels[i] !== expected[i] || pixels[i + 1] !== expected[i + 1] || pixels[i + 2] !== expected[i + 2]) differing += 1;
      check(expected.length === pixels.length && differing === 0,
            `${this.name}: the page's canvas is the simulator's screenshot ${name} (${differing} pixels differ)`);
    }
    return output;
  }
}

// Answers to the page's own dialogs, given while the frame that asked waits.
const answerDialog = (fill) => async (page) => {
  await page.waitForSelector('#dialog:not([hidden])');
  await fill(page);
};
const typeName = (name) => ({ then: answerDialog(async (page) => {
  await page.type('#dialog-name', name);
  await page.keyboard.press('Enter');
}) });
// A file given to the browser's file chooser.
const chooseFile = (file) => ({ file });

async function main() {
  const server = await serve();
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // root: no sandbox there
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: fs.mkdtempSync(path.join(work, 'profile-')) });
  const downloads = path.join(work, 'downloads');
  fs.mkdirSync(downloads);
  const problems = [];
  const open = async (query, viewport = { width, height }) => {
    const page = await browser.newPage();
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(e.message));
    page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
    page.on('request', (r) => { if (!r.url().startsWith(base) && !r.url().startsWith('blob:') &&
                                     !r.url().startsWith('data:')) problems.push('fetched from elsewhere: ' + r.url()); });
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.setViewport(viewport);
    await page.goto(base + query);
    await page.waitForFunction(() => Module.quarvexPage.ready === true);
    return page;
  };
  try {
    // 1. The page as a player opens it: the first frame shows, by the browser's animation frames.
    {
      const page = await open('');
      await page.waitForFunction(() => Module.quarvexPage.frames > 0, { timeout: 20000 });
      const shown = await page.evaluate(() => {
        const c = document.getElementById('picture');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let lit = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] > 0) lit += 1;
        return { lit, loading: !document.getElementById('loading').hidden, title: document.title,
                 icon: document.querySelector('link[rel=icon]').href };
      });
      check(shown.lit > width * height / 2 && !shown.loading, 'the page shows its first frame');
      check(shown.title.includes('Quarvex') && shown.icon.endsWith('quarvex.png'), 'the page has the game\'s title and icon');
      await page.close();
    }

    // 2. A level: a key walks a step, a click in the Quarvex set walks there; the pictures.
    {
      const page = await open('?seed=3&step');
      const play = new Play(page, 'level', 3);
      await play.frames(1);
      await play.shot('first');
      await play.frames(59);
      await play.press('escape', 2, 80);  // the level selection leaves
      play.line('get playerColumn');
      await play.press('left', 1, 30);
      play.line('get playerColumn');
      await play.shot('walked');
      await play.mouse(320, 320);
      await play.frames(2);
      await play.click(320, 320, 1, 60);
      play.line('get playerColumn');
      play.line('get playerRow');
      await play.shot('clicked');
      const output = await play.compare();
      check(output === 'playerColumn=5\nplayerColumn=4\nplayerColumn=6\nplayerRow=5\n',
            'a key walks a step and a click walks to the cell (' + output.replace(/\n/g, ' ') + ')');
      // The quit question, then its yes: the game ends and the page says so.
      const quit = new Play(page, 'quit', 3);
      quit.lines = play.lines.filter((l) => !l.startsWith('screenshot') && !l.startsWith('get'));
      await quit.click(940, 50, 1, 60);
      await quit.shot('question');
      await quit.compare();
      await quit.click(424, 473, 1, 200);  // yes; the game ends once the question has slid away
      const ended = await page.evaluate(() => !document.getElementById('ended').hidden &&
                                              document.getElementById('ended').textContent.includes('ended'));
      check(ended, 'the quit question\'s yes ends the game and the page says so');
      await page.close();
    }

    // 3. The picture keeps its proportions in a page of another shape, in the frame's colour.
    {
      const page = await open('?seed=3&step', { width: 1400, height: 600 });
      await page.evaluate(() => Module.quarvexPage.step(2));
      const fit = await page.evaluate(() => {
        const r = document.getElementById('picture').getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height,
                 background: getComputedStyle(document.body).backgroundColor };
      });
      const ratio = fit.width / fit.height;
      check(Math.abs(ratio - width / height) < 0.002 && Math.abs(fit.height - 600) < 1 &&
            Math.abs(fit.left - (1400 - fit.width) / 2) < 1,
            `the picture keeps its proportions in a 1400 x 600 page (${fit.width.toFixed(1)} x ${fit.height.toFixed(1)} at ${fit.left.toFixed(1)})`);
      check(fit.background !== 'rgba(0, 0, 0, 0)' && fit.background !== 'rgb(0, 0, 0)', 'the page around it takes the frame\'s colour (' + fit.background + ')');
      await page.close();
    }

    // 4. The editor: a design painted, saved as a download, copied, pasted, loaded.
    {
      const page = await open('?seed=3&step');
      const copies = [];
      await page.exposeFunction('noteCopy', (text) => copies.push(text));
      await page.evaluate(() => document.addEventListener('copy', (e) => noteCopy(e.clipboardData.getData('text/plain'))));
      const play = new Play(page, 'editor', 3);
      await play.frames(60);
      await play.click(644, 309, 8, 10);   // the level selection's set: the editor
      await play.click(522, 522, 1, 60);   // start
      await play.click(250, 635, 1, 2);    // the wall
      for (const x of [260, 310, 360]) await play.click(x, 170, 1, 1);
      await play.click(331, 635, 1, 2);    // the box
      await play.click(310, 270, 1, 30);
      await play.shot('design');
      // Save as "level": the desktop's rule makes it level.txt.
      play.line('answer save level');
      await play.click(795, 635, 1, 30, typeName('level'));
      // Ctrl+C of the design.
      await play.key('ctrl', true);
      await play.frames(1);
      await play.press('c', 1, 1);
      await play.key('ctrl', false);
      await play.frames(2);
      play.line('clipboard get');
      // Another wall, then Ctrl+V of the copy brings the design back (with the level selection).
      await play.click(250, 635, 1, 2);
      await play.click(410, 170, 1, 2);
      const copied = copies.length ? copies[copies.length - 1] : '';
      check(copied.length > 0, 'Ctrl+C copies the design through the page\'s copy event');
      play.line('clipboard set ' + copied.replace(/\\/g, '\\\\').replace(/\n/g, '\\n'));
      await play.key('ctrl', true);
      await play.frames(1);
      await play.key('v', true);
      await page.evaluate((text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
      }, copied);
      await play.frames(1);
      await play.key('v', false);
      await play.key('ctrl', false);
      await play.frames(80);
      await play.shot('pasted');
      await play.press('escape', 2, 80);  // the level selection that a paste opens leaves
      // The wall again, then Load of the file saved: the design of the file, the level selection over it.
      await play.click(250, 635, 1, 2);
      await play.click(410, 170, 1, 2);
      const download = path.join(downloads, 'level.txt');
      play.line('answer open level.txt');
      await play.click(913, 635, 1, 60, chooseFile(download));
      await play.shot('loaded');
      // A text file of another kind reads as the desktop reads it (its lines as cell codes).
      await play.press('escape', 2, 80);
      const notes = path.join(work, 'editor', 'notes.txt');
      fs.writeFileSync(notes, 'Shopping: bread, milk\n');
      play.line('answer open notes.txt');
      await play.click(913, 635, 1, 60, chooseFile(notes));
      await play.shot('notes-loaded');
      // A paste of a text that is no level: its notice, and the design stays.
      await play.press('escape', 2, 80);
      await play.click(250, 635, 1, 2);
      await play.click(460, 220, 1, 2);
      play.line('clipboard set Shopping: bread, milk');
      await play.key('ctrl', true);
      await play.frames(1);
      await play.key('v', true);
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.setData('text/plain', 'Shopping: bread, milk');
        document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
      });
      const notice = { then: answerDialog(async (p) => {
        const said = await p.evaluate(() => document.getElementById('dialog-title').textContent);
        check(said === 'Vložení se nezdařilo', 'a paste of a text that is no level gives its notice (' + said + ')');
        await p.keyboard.press('Enter');  // OK (the pointer stays where the game has it)
      }) };
      await play.frames(1, notice);
      await play.key('v', false);
      await play.key('ctrl', false);
      await play.frames(30);
      await play.shot('paste-refused');
      const output = await play.compare();
      const desktop = fs.readFileSync(path.join(work, 'editor', 'level.txt'));
      check(fs.existsSync(download) && Buffer.compare(fs.readFileSync(download), desktop) === 0 && desktop.length === 570,
            'the editor\'s Save gives a download, level.txt, with the desktop game\'s bytes');
      const simCopy = (output.match(/^clipboard (.*)$/m) || [null, ''])[1].replace(/\\n/g, '\n').replace(/\\\\/g, '\\');
      check(copied !== '' && copied === simCopy, 'Ctrl+C gives the page\'s copy event the design, as the desktop copies it');
      check(!output.includes('unanswered'), 'every dialog of the play was answered: ' + output.replace(/\n/g, ' '));
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  check(problems.length === 0, 'no errors in the console' + (problems.length ? ': ' + problems.join(' | ') : ''));
  console.log(failures === 0 ? 'page tests: all passed' : `page tests: ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
