<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FigureBox</name>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>%1, after %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tindra              5/40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Quick Pick Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked One out of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Two out of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Three out of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Four out of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Five out of Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Replays        Won =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Tickets Played Per Week=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Number of Tickets Played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Years It Takes to win Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of weeks to Win Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Winnings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost To Play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Pick Every Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play to Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Own Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of your five numbers, 1 to 40: type your own for Play Own Numbers. A quick pick shows its numbers here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly one of your numbers among the five drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly two of your numbers among the five drawn; each earns a free replay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly three of your numbers among the five drawn; each pays 12 dollars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly four of your numbers among the five drawn; each pays 300 dollars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with all five of your numbers drawn: the jackpot, 50,000 dollars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free replays won: one for every ticket with two matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize dollars won: 12 for three matches, 300 for four, 50,000 for five.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the tickets cost you: the tickets played less the free replays won. Prizes are not taken off here; Total Winnings shows them. The net that Statistics and Many Players show takes them off too, and is below zero when you are ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunmere  Tindra Lottery Simulator V2.0          Copyright © Dunmere Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tindra Lottery Simulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets you play a week (1 when left empty). Weeks and years are worked out from it, and with Quick Pick Every Game a fresh draw comes on the first and the last ticket of each week. 0 is read as 1; a negative number makes the weeks count backwards, as the game&apos;s rule has it; a number beyond 2,147,483,647 or not a number is read as 1. The status bar says how the number typed is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets played since Clear, one dollar each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years of play it took: the weeks divided by 52, shown from the first whole year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks of play it took: the tickets played divided by the tickets a week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Vantor Lotto             Plus </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mega number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MEGA #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Mega Number!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of your five numbers, 1 to 47: type your own for Play Own Numbers. A quick pick shows its numbers here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Mega number, 1 to 27: type your own for Play Own Numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly one of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly two of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly three of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with exactly four of your five numbers among the six drawn (the drawn Mega number counts too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets with all five of your numbers among the six drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets whose Mega number was among the numbers drawn; each gives a dollar back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize dollars won, from the game&apos;s prize table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the run has cost you: the tickets played less the prizes won and a dollar for every Mega number found. Below zero you are ahead. This is the net that Statistics and Many Players show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunmere Vantor Lotto Simulator V3.0          Copyright © Dunmere Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Lotto Simulator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameStatusBar</name>
    <message>
        <source>Whether the game is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed of play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The way of play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note on the numbers played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot after 1 ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot after %1 tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; tickets %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one quick pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new quick pick every ticket, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no numbers chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mega %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is played, the numbers held since the start or Clear: this ticket can never win the jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a %2 number: this ticket can never win the jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are not %3 numbers: this ticket can never win the jackpot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Win caption: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManyPlayers</name>
    <message>
        <source>Many &amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManyPlayersChart</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of players with their jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net 0: even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of players whose net is at most so many dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (millions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (thousands)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years at %1 tickets a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players so far (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millions of $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>thousands of $</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← ahead  ·  net (%1) = spent − won  ·  behind →</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManyPlayersWindow</name>
    <message>
        <source>Many Players - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Many Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays many players to their jackpots and shows how long they took</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing %1 players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 players %3; %4 tickets played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 players %3; %4 tickets played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: all %1 players %2; %3 tickets played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your run: %1 tickets — by the exact odds of its ticket and way of play, a wait at least this long comes with a chance of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 of all %2 players won sooner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 (needs at least 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played their year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played their %2 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spent their %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 played their %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 their jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Start to play the players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same seed plays the same players again, as lottery-sim --seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%v of %m players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way of play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long each player plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until the &amp;jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player plays from a fresh start until their own jackpot, as the game plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;For a lifetime of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player plays this many years of 52 weeks at the main window&apos;s tickets a week, and plays on after a jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a bu&amp;dget of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each player plays until this many dollars are spent on tickets, and plays on after a jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years of play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget in dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars each player spends on tickets: a free replay costs nothing, and prizes are not played again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prizes kept, not played again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart &amp;by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players ahead and with a jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What a lifetime of play did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>many-players.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>many-players.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save P&amp;layers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>players.csv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Play to Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playing the tickets chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play one set of random numbers, starting at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Pick &amp;Every Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play new random numbers on every ticket; Play to Win starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;Own Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the numbers typed into the number boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run; press again to carry on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and start over with empty figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One ticket every 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thousand tickets every 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As many tickets as the machine plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the form as designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the window with the form, keeping its proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rules, the odds and how to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who made the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharesTableModel</name>
    <message>
        <source>Ended ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With more than one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players whose net is below 0: they won more than they spent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players who won at least one jackpot; they played on after it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>&amp;Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>These odds differ from the Instructions&apos; table for two reasons: every main number is matched against all six drawn numbers, the Mega number included, and the ticket&apos;s Mega number is found among the drawn main numbers too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These odds differ from the Instructions&apos; table because this draw gives %1 a smaller chance than the other numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: none, as the ticket changed during the run; Clear to judge a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: too few tickets yet to judge the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: as expected at %1 tickets, the last check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: unusual: an outcome came up that these odds say never can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: unusual at %1 tickets: watched throughout, fewer than one sound run in a million is called unusual this far off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict: unusual at %1 tickets: watched throughout, at most about one sound run in %2 is called unusual this far off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts cover every ticket since Clear. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One test over all outcomes together. A sound run is called unusual in at most one run in 100, however often you look; tickets sharing a draw are allowed for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the ticket&apos;s five main numbers were drawn, and whether its Mega number was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the ticket&apos;s five numbers were drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Came up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets since Clear with this outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once in … so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets played for each time it came up, so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once in … expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets for each time it comes up at the exact odds of the ticket being played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usual count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99 sound runs in 100 of this length count it within this range; each row on its own, so in a sound run one row or another often falls outside. Tickets sharing a draw (several a week, new numbers every game) spread more widely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net: dollars spent on tickets less prizes won (below 0: ahead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the net, dollars spent less prizes won, against tickets played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>statistics.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save C&amp;hart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cost.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds: the average over quick picks, a new ticket every game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds: shown from the first ticket on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mega %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact odds for the ticket %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new quick pick every ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>own numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no numbers chosen, a ticket that can never win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one quick pick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SummaryTableModel</name>
    <message>
        <source>  exact odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The net by the exact odds of this way of play: the share of all players at or below each figure, and the mean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dollars paid for tickets; a free replay is a ticket not paid for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prize dollars won, Vantor&apos;s dollar for each Mega number found included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent less won: what a player is out of pocket, negative for one who came out ahead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>99%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Plays the lottery until the jackpot comes up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a repeatable run: every reseed starts this seed&apos;s stream again, so a quick pick from a fresh window plays lottery-sim&apos;s player 0 of seed S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
