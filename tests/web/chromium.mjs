// Headless Chromium as the browser tests and the frame bench start it: its
// software GL, none of its background networking (this machine's network is
// closed), a profile of its own; as root without the sandbox, which will not
// start otherwise.
import puppeteer from 'puppeteer-core';

export function launch(profile, extra = []) {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', ...extra];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                           headless: true, userDataDir: profile, args});
}
