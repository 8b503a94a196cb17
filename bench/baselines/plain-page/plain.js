// The web page's floor: the same five controls and a Consult that answers at once, with no engine.
// It marks the moment Consult is wired as the page marks its first possible consultation.

const question = document.getElementById('question');
const answer = document.getElementById('answer');
const consult = document.getElementById('consult');
const clear = document.getElementById('clear');

question.addEventListener('input', () => {
  consult.disabled = clear.disabled = question.value.length === 0;
});
consult.addEventListener('click', () => {
  answer.value = question.value;
});
clear.addEventListener('click', () => {
  question.value = '';
});

document.documentElement.dataset.ready = 'true';
performance.mark('ostrevan-ready');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js');
