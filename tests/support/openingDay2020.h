#pragma once
// A real game typed in as the public event file has it: the Giants at the
// Dodgers on 23 July 2020 (8-1), the first game of Retrosheet's 2020LAN.EVN.
//
// The information used here was obtained free of charge from and is
// copyrighted by Retrosheet. Interested parties may contact Retrosheet at
// "www.retrosheet.org".

inline constexpr const char* kOpeningDay2020 = R"(id,LAN202007230
version,2
info,visteam,SFN
info,hometeam,LAN
info,site,LOS03
info,date,2020/07/23
info,number,0
info,starttime,7:08PM
info,daynight,night
info,usedh,true
info,innings,9
info,tiebreaker,2
info,umphome,millb901
info,ump1b,mosce901
info,ump2b,eddid901
info,ump3b,drakr901
info,umplf,(none)
info,umprf,(none)
info,inputtime,2020/07/24 09:34:48
info,howscored,unknown
info,pitches,pitches
info,oscorer,whitj701
info,temp,70
info,winddir,tocf
info,windspeed,8
info,fieldcond,unknown
info,precip,none
info,sky,sunny
info,timeofgame,176
info,attendance,0
info,wp,kolaa001
info,lp,roget002
info,save,
start,yastm001,"Mike Yastrzemski",0,1,8
start,florw001,"Wilmer Flores",0,2,5
start,sandp001,"Pablo Sandoval",0,3,3
start,dicka001,"Alex Dickerson",0,4,7
start,pench001,"Hunter Pence",0,5,10
start,mccaj002,"Joe McCarthy",0,6,9
start,dubom001,"Mauricio Dubon",0,7,4
start,crawb001,"Brandon Crawford",0,8,6
start,heint001,"Tyler Heineman",0,9,2
start,cuetj001,"Johnny Cueto",0,0,1
start,muncm001,"Max Muncy",1,1,3
start,bettm001,"Mookie Betts",1,2,9
start,bellc002,"Cody Bellinger",1,3,8
start,turnj001,"Justin Turner",1,4,5
start,seagc001,"Corey Seager",1,5,6
start,herne001,"Enrique Hernandez",1,6,4
start,pedej001,"Joc Pederson",1,7,7
start,polla001,"AJ Pollock",1,8,10
start,barna001,"Austin Barnes",1,9,2
start,may-d003,"Dustin May",1,0,1
play,1,0,yastm001,00,X,E6/G+.B-1
play,1,0,florw001,02,CSX,9/F
play,1,0,sandp001,01,CX,S5/G.1X2(5)
play,1,0,dicka001,21,BBSX,S6/G.1-2
play,1,0,pench001,01,CX,13/G-
play,1,1,muncm001,21,BBCX,7/F
play,1,1,bettm001,12,CFB*S,K
play,1,1,bellc002,22,FBCBX,7/F/FL
play,2,0,mccaj002,22,BFBSFS,K
play,2,0,dubom001,00,X,53/G
play,2,0,crawb001,02,SFX,53/G
play,2,1,turnj001,00,H,HP
play,2,1,seagc001,10,BX,3(B)6(1)/GDP/G
play,2,1,herne001,21,BBSX,S9/F
play,2,1,pedej001,10,BX,43/G
play,3,0,heint001,01,FX,S6/BG
play,3,0,yastm001,32,CLFBB*BX,S9/L.1-2
play,3,0,florw001,00,X,S8/L.2-3;1-2
play,3,0,sandp001,01,FX,7/SF/F.3-H
play,3,0,dicka001,12,BFCS,K
play,3,0,pench001,10,BX,53/G
play,3,1,polla001,22,BCSBC,K
play,3,1,barna001,32,BBBCCS,K
play,3,1,muncm001,11,BCX,D8/L
play,3,1,bettm001,10,BX,53/G
play,4,0,mccaj002,10,BX,8/F
play,4,0,dubom001,02,CFS,K
play,4,0,crawb001,12,CSBX,13/G
play,4,1,bellc002,11,CBX,43/G
play,4,1,turnj001,12,CCBX,53/G
play,4,1,seagc001,11,BFX,D7/L+
play,4,1,herne001,10,BX,S7/F.2-H
play,4,1,pedej001,21,*BBCX,S9/L.1-3
play,4,1,polla001,32,1*BSBBF>B,W.1-2
play,4,1,barna001,11,BFX,5(2)/FO/G.B-1
play,5,0,heint001,22,CBFFBX,S9/L+
play,5,0,yastm001,00,X,S9/F.1-3
play,5,0,florw001,12,FBCC,K
play,5,0,sandp001,00,,NP
com,"Mound Visit."
play,5,0,sandp001,00,.,NP
sub,fergc001,"Caleb Ferguson",1,0,1
play,5,0,sandp001,12,..BSSFX,14(1)/FO/G/DP.3XH(45);B-1
play,5,1,muncm001,00,,NP
sub,smyld001,"Drew Smyly",0,0,1
play,5,1,muncm001,22,.CBBFFC,K
play,5,1,bettm001,12,CBCFX,E5/G.B-1
play,5,1,bellc002,30,111B1BBB,W.1-2
play,5,1,turnj001,00,X,8/L+.2-3
play,5,1,seagc001,12,1TSB1S,K
play,6,0,dicka001,00,,NP
sub,baezp001,"Pedro Baez",1,0,1
play,6,0,dicka001,22,.BTFBX,9/F/FL
play,6,0,pench001,32,BFBSBS,K
play,6,0,mccaj002,02,CCX,6/P
play,6,1,herne001,00,,NP
sub,garcr006,"Rico Garcia",0,0,1
play,6,1,herne001,02,.FCX,4/P
play,6,1,pedej001,21,BSBX,31/G
play,6,1,polla001,01,FX,S9/G
play,6,1,barna001,00,X,64(1)/FO/G.B-1
play,7,0,dubom001,22,BFFFBS,K
play,7,0,crawb001,00,,NP
com,"Mound Visit."
play,7,0,crawb001,00,.,NP
sub,kolaa001,"Adam Kolarek",1,0,1
play,7,0,crawb001,00,..,NP
sub,solad001,"Donovan Solano",0,8,11
play,7,0,solad001,00,...X,63/G
play,7,0,heint001,00,X,9/F
play,7,1,muncm001,00,,NP
sub,dubom001,"Mauricio Dubon",0,7,6
play,7,1,muncm001,00,.,NP
sub,solad001,"Donovan Solano",0,8,4
play,7,1,muncm001,00,..,NP
sub,roget002,"Tyler Rogers",0,0,1
play,7,1,muncm001,00,...X,43/G+
play,7,1,bettm001,21,BCBX,S7/L
play,7,1,bellc002,10,BX,D7/L.1-3
play,7,1,turnj001,10,BX,FC4/G.3-H;2-3;B-1
com,"$Giants challenged call that Betts was safe at home on"
com,"fielder's choice; call was upheld - safe at home"
play,7,1,seagc001,00,X,FC/G.3XH(1251);1-3;B-2
play,7,1,herne001,01,CX,S9/L.3-H;2-H;B-2
play,7,1,pedej001,00,,NP
com,"Mound Visit."
play,7,1,pedej001,00,.,NP
sub,jimed002,"Dany Jimenez",0,0,1
play,7,1,pedej001,32,..*BBCB*SF*B,W
play,7,1,polla001,32,BCBBC>B,W.2-3;1-2
play,7,1,barna001,21,BBFX,S4/G.3-H;2-3;1-2
play,7,1,muncm001,30,BBBB,W.3-H;2-3;1-2
play,7,1,bettm001,00,,NP
com,"Mound Visit."
play,7,1,bettm001,12,.FFBS,K
play,8,0,yastm001,12,BFFC,K
play,8,0,florw001,12,BCFC,K
play,8,0,sandp001,21,SBBX,8/L
play,8,1,bellc002,00,,NP
sub,menec001,"Conner Menez",0,0,1
play,8,1,bellc002,12,.FFFBF,NP
com,"On-field Delay."
play,8,1,bellc002,12,.FFFBF.X,1/P
play,8,1,turnj001,22,BCFBX,D9/F
play,8,1,seagc001,10,BX,63/G.2-3
play,8,1,herne001,22,BBC*SX,HR/F7.3-H
play,8,1,pedej001,00,,NP
sub,taylc001,"Chris Taylor",1,7,11
play,8,1,taylc001,00,.X,7/L+
play,9,0,dicka001,00,,NP
sub,taylc001,"Chris Taylor",1,7,7
play,9,0,dicka001,00,.,NP
sub,gratb002,"Brusdar Graterol",1,0,1
play,9,0,dicka001,12,..CBFX,S7/G
play,9,0,pench001,02,CFFX,14(1)3/GDP/G
play,9,0,mccaj002,00,X,53/G
data,er,cuetj001,1
data,er,menec001,2
data,er,garcr006,0
data,er,smyld001,0
data,er,jimed002,1
data,er,roget002,4
data,er,kolaa001,0
data,er,fergc001,0
data,er,gratb002,0
data,er,baezp001,0
data,er,may-d003,1
)";
